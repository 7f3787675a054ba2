#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/data/StoreLog.h"

struct sqlite3;

namespace engine {

namespace storehold {
class Hold;
}

// Texts by key, in one SQLite file that the store holds alone while it runs. A value is on disk when set() returns, or,
// within a change, when the change ends. Trouble with the file is logged and the store carries on: a fault that may
// pass is tried again, a file that every try at the start finds damaged, or that is another program's database, is
// moved aside, and so is a log that was not written beside the file, or that lies beside a file that was emptied;
// values that could not be written wait to go with the next ones, a file that can be read but not written, or that
// another program still holds once the start has waited, is read and left as it is, and nothing but a regular file is
// kept open: the guard opens whatever SQLite asks for, and closes at once what is not.
class Store {
public:
    Store();                                  // in the platform's data folder
    explicit Store(const std::string& file);  // an empty name keeps nothing
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();  // keeps the values, as keep() does

    std::string get(const std::string& key) const;  // empty when missing
    void set(const std::string& key, const std::string& value);
    // The values set between begin() and its end() reach the file in one transaction when the change ends, so that a
    // kill at any moment leaves all of them or none. A change begun within another joins it. get() sees each value
    // at once.
    void begin();
    void end();
    const std::map<std::string, std::string>& all() const { return values; }

    // Tries once more to write what waits, and folds the log into the file, so that the file alone holds every value:
    // for the game going to the background, where it may be ended without a word.
    void keep();

    // What the player may want to hear of the file. Kept: every value set so far is in it. Waiting: some could not
    // be written and are tried again with the next one. Off: nothing more will be written in this run.
    enum class Saving { Kept, Waiting, Off };
    Saving saving() const;
    // Why nothing is written in this run, when saving() is Off: the folder cannot be written (or there is none), the
    // file or what lies beside it cannot be, another program held the file for longer than the launch waits (or, in
    // play, another game holds it whole), the file
    // cannot be locked where it lies, or a record that this run never read appeared in its place after the launch,
    // which the next launch plays.
    enum class Unsaved { Folder, File, Held, Locks, Appeared };
    Unsaved unsavedBecause() const { return unsaved; }
    // Where a damaged file, or the log of an emptied one, was put at the start; empty when none was.
    const std::string& movedAsideTo() const { return aside; }

private:
    // What a try to open or read the file met, in the store's own words; SQLite's code, or a reason of the store's,
    // tells the terminal more.
    enum class Met { Fine, Fault, ReadOnly, Held, Shut, NoLocks, Damage, OthersDatabase, NotItsLog, Emptied, Appeared };
    struct Verdict {
        Verdict(Met met = Met::Fine, int error = 0, std::string why = {})
            : met(met), error(error), why(std::move(why)) {}
        std::string reason() const;

        Met met;
        int error;
        std::string why;
    };
    static Verdict verdictOf(int error);
    static bool isDamage(Met met);
    static bool heldByAnother(Met met);
    using Mark = storelog::Mark;
    // What a read of the file found in it.
    struct Reading {
        Verdict verdict;
        Mark mark;
        bool record = false;  // the record's table
        std::map<std::string, std::string> values;
    };
    enum class When { Launch, Again };
    enum class LogOnClose { Fold, Leave };
    enum class Aside { Whole, Log };

    // In StoreLaunch.cpp, in the order that a launch meets them.
    Verdict openAtLaunch();
    Verdict open(When when, storehold::Hold& hold);
    Verdict openWatched(When when, storehold::Hold& hold);
    Verdict judgeBeside(const std::string& place, bool lock);
    Verdict holdAndJudge(storehold::Hold& hold, const std::string& place, bool lock);
    Reading read();
    bool isKnown(const Reading& reading) const;
    void adopt(const Reading& reading);
    void cannotOpen(const Verdict& verdict);
    bool readWithoutWriting(const Verdict& launch);  // whether what was read is the whole record
    Reading readAs(const char* uriQuery);            // through a connection that opens the file for reading only
    bool putDamageAside(const Verdict& last, storehold::Hold& hold);
    std::string moveAside(const std::string& place, Aside what);
    // In Store.cpp, in play.
    void write();
    int transact(std::string& why);
    int fold();
    void startWaiting(const std::string& why);
    bool openAgain();
    void turnOff(Unsaved because, const std::string& why);
    void close(LogOnClose log);

    std::string path, aside;
    sqlite3* database = nullptr;
    bool tables = false;  // the file is set up to take values
    // Kept: every value set so far is written. Waiting: the last write failed, and what waits goes with the next.
    // Reopening: waiting too, with no connection open: the file is opened again at the next write. Off: nothing more
    // is written in this run, for the reason in `unsaved`.
    enum class State { Kept, Waiting, Reopening, Off };
    State state = State::Off;
    Unsaved unsaved = Unsaved::Folder;
    int changesOpen = 0;
    // The marks of the record as this run last read or wrote it, which go with every change in the file's header, so
    // that a log tells whether it was written beside this file. The identity is taken at the record's first change.
    Mark known;
    Mark tried;  // of the change that the run tried last, which may be in the file though it was said to fail
    bool knowsRecord = false;  // this run read values from the file, or wrote them into it
    std::map<std::string, std::string> values, unwritten;
};

Store& store();

}  // namespace engine
