#include "engine/data/Store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <sqlite3.h>

#include "engine/data/Files.h"
#include "tests/support/Device.h"
#include "tests/support/Writes.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Stores rising numbers in another process, kills it in mid-stride, and returns the last one that set() came back from.
int lastStoredBeforeKill(const std::string& file, int atLeast) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    const pid_t writer = fork();
    if (writer == 0) {
        Store store(file);
        for (int number = 1;; ++number) {
            store.set("gold", std::to_string(number));
            if (write(ends[1], &number, sizeof number) < 0) _exit(1);
        }
    }
    close(ends[1]);
    int last = 0;
    while (read(ends[0], &last, sizeof last) > 0) {
        if (last == atLeast) kill(writer, SIGKILL);
    }
    close(ends[0]);
    waitpid(writer, nullptr, 0);
    return last;
}

// Four values, each as large as a page of the file, set as one change with a change inside it.
void setTogether(Store& store, const std::string& value) {
    store.begin();
    store.set("gold", value + std::string(4000, 'g'));
    store.set("life", value);
    store.begin();
    store.set("rateStar1", value);
    store.end();
    store.set("levelCompleted", value + std::string(4000, 'l'));
    store.end();
}

std::vector<std::string> startsOfValues(const std::string& file) {
    const Store store(file);
    std::vector<std::string> starts;
    for (const char* key : {"gold", "life", "rateStar1", "levelCompleted"})
        starts.push_back(store.get(key).substr(0, 6));
    return starts;
}

}  // namespace

TEST(Store, AChangeOfSeveralValuesIsFoundWholeOrNotAtAllAfterAKillAtAnyWrite) {
    Device device;
    int64_t kill = 1;
    for (bool killed = true; killed; ++kill) {
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        const pid_t writer = fork();
        if (writer == 0) {
            writes::count();
            Store store(file);
            setTogether(store, "before");
            writes::killAt(writes::made() + kill);
            setTogether(store, "after!");
            _exit(0);
        }
        int status = 0;
        waitpid(writer, &status, 0);
        killed = WIFSIGNALED(status);
        SCOPED_TRACE(kill);
        const std::string found = killed ? startsOfValues(file)[0] : "after!";
        EXPECT_THAT(startsOfValues(file), ElementsAre(found, found, found, found));
    }
    EXPECT_GT(kill, 4);
    EXPECT_THAT(device.warnings, testing::IsEmpty());
}

TEST(Store, AChangeThatFailsPartWayLeavesTheFileAsItWasAndTheNextIsTriedAgain) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    Store store(file);
    setTogether(store, "before");
    // The values of a change are written in the order of their keys, so this refuses the last.
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other,
                 "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'rateStar1' AND NEW.value = 'refuse'"
                 " BEGIN SELECT RAISE(ABORT, 'refused'); END",
                 nullptr, nullptr, nullptr);
    sqlite3_close(other);

    setTogether(store, "refuse");
    EXPECT_EQ(store.get("life"), "refuse");
    EXPECT_THAT(startsOfValues(file), ElementsAre("before", "before", "before", "before"));
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("cannot be saved")));
    setTogether(store, "after!");
    EXPECT_THAT(startsOfValues(file), ElementsAre("after!", "after!", "after!", "after!"));
    EXPECT_THAT(device.warnings, testing::SizeIs(1));
}

TEST(Store, AValueThatWasSetSurvivesAKill) {
    Device device;
    const TemporaryFolder folder;
    for (const int atLeast : {1, 2, 37, 500, 1200}) {
        const int last = lastStoredBeforeKill(folder.path + "save", atLeast);
        ASSERT_GE(last, atLeast);
        EXPECT_THAT(Store(folder.path + "save").get("gold"),
                    testing::AnyOf(std::to_string(last), std::to_string(last + 1)));
    }
    EXPECT_THAT(device.warnings, testing::IsEmpty());
}

TEST(Store, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    Store(file).set("gold", "1");
    const std::string damages[] = {readWholeFile(file)->replace(4096, 64, 64, 'x'), std::string(300, 'y')};
    for (const std::string& damaged : damages) {
        folder.write("save", damaged);
        EXPECT_EQ(Store(file).get("gold"), "");
        Store(file).set("gold", "it's 7");
        EXPECT_EQ(Store(file).get("gold"), "it's 7");
    }
    EXPECT_EQ(readWholeFile(file + ".damaged"), damages[0]);
    EXPECT_EQ(readWholeFile(file + ".damaged-2"), damages[1]);
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr(file + ".damaged;"), HasSubstr(file + ".damaged-2;")));
}

TEST(Store, WithNowhereToWriteItSaysSoOnceAndKeepsValuesInMemory) {
    Device device;
    Store store("/dev/null/save");
    store.set("gold", "3");
    store.set("life", "2");
    EXPECT_EQ(store.get("gold"), "3");
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("will not be saved")));
}
