#include "desktop/StandInHost.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Host/CallJavaFromCHelper.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "engine/data/Store.h"
#include "tests/support/Device.h"
#include "tests/support/Writes.h"

using namespace engine;
using namespace testing;

namespace {

// From now on the store's file takes no value, as a full disk would not. It may be in use already.
void refuseEveryWrite(const std::string& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    ASSERT_EQ(
        sqlite3_exec(database,
                     "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
                     "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(database);
}

// The endless map, which has both the free-gold button and the leaderboard's.
struct StandIn : Test {
    void SetUp() override { launch(); }
    void TearDown() override {
        writes::stopFailingSystemCalls();
        EXPECT_THAT(device->warnings, IsEmpty());
    }

    void launch() { launch(folder.path); }
    void launch(const std::string& dataFolder) {
        device.emplace(DeviceOptions{.dataFolder = dataFolder});
        host = &StandInHost::install();
        device->launchWithoutMenus();
        device->show(ScreenChooseLevel::scene(false, false, false));
        wait(0.1f);
    }

    void wait(float seconds) {
        for (float time = 0; time < seconds; time += stage().stepInterval()) {
            host->advance(stage().stepInterval());
            device->step();
        }
    }

    void click(int tag) {
        const Button* button = device->button(tag);
        ASSERT_NE(button, nullptr);
        const Touch touch{0, button->worldBox().centre()};
        host->touchBegan(touch);
        host->touchEnded(touch);
        wait(0.1f);
    }

    std::string textOnBoard() const {
        if (!host->overlay()) return "";
        for (const Node* part : host->overlay()->children().back()->children()) {
            if (auto* label = dynamic_cast<const Label*>(part)) return label->text();
        }
        return "";
    }

    std::string noticeShown() const {
        const auto* notice = dynamic_cast<const Notice*>(host->overlay());
        return notice ? notice->picture() : "";
    }

    // Each notice that comes up in that time, in turn.
    std::vector<std::string> noticesIn(float seconds) {
        std::vector<std::string> shown;
        for (float time = 0; time < seconds; time += stage().stepInterval()) {
            if (!noticeShown().empty() && (shown.empty() || shown.back() != noticeShown()))
                shown.push_back(noticeShown());
            wait(stage().stepInterval());
        }
        return shown;
    }

    TemporaryFolder folder;
    std::optional<Device> device;
    StandInHost* host = nullptr;
};

}  // namespace

TEST_F(StandIn, TheIntermissionPaysOnlyWhenWatchedOutAndTheNextIsReadyEitherWay) {
    click(kTagFreeCoin);
    wait(4.5f);
    host->backPressed();
    wait(6);
    EXPECT_FALSE(host->holdsGame());
    EXPECT_EQ(MyDataUser::getInstance()->getGold(), 10);
    ASSERT_NE(device->layer<ScreenChooseLevel>(), nullptr) << "Escape went on to the game";

    click(kTagFreeCoin);
    host->advance(60);
    click(kTagHighscore);
    wait(4.3f);
    EXPECT_TRUE(host->holdsGame());
    EXPECT_EQ(textOnBoard(), "1");
    wait(0.5f);
    EXPECT_EQ(host->overlay(), nullptr);
    EXPECT_TRUE(device->showsText("11"));
    EXPECT_NE(device->button(kTagFreeCoin), nullptr);
}

TEST_F(StandIn, TheLeaderboardKeepsTheBestScoreSubmitted) {
    click(kTagHighscore);
    EXPECT_EQ(textOnBoard(), "No score yet");
    click(kTagFreeCoin);
    EXPECT_EQ(host->overlay(), nullptr) << "a click closes the board and does nothing else";

    for (const int score : {300, 4200, 900}) CallJavaFromCHelper::submitScore(score);
    launch();
    click(kTagHighscore);
    EXPECT_EQ(textOnBoard(), "4200");
}

TEST_F(StandIn, ANoticeGoesByItselfAndLeavesTheGamePlayable) {
    CallJavaFromCHelper::shareFacebook();
    wait(2);
    EXPECT_NE(host->overlay(), nullptr);
    wait(2);
    EXPECT_EQ(host->overlay(), nullptr);

    CallJavaFromCHelper::openURL("market://details?id=a.b");
    EXPECT_NE(host->overlay(), nullptr);
    click(kTagFreeCoin);
    EXPECT_TRUE(host->holdsGame());
}

TEST_F(StandIn, TroubleWithTheRecordIsShownInTheWindowOnceARun) {
    const std::string damaged = folder.write("damaged/progress.sqlite", std::string(5000, 'x'));
    refuseEveryWrite(folder.write("refusing/progress.sqlite", ""));
    const std::string pipe = folder.path + "pipe/progress.sqlite";
    std::filesystem::create_directory(folder.path + "pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // Another program that holds the record for longer than a launch waits.
    const Store other(folder.write("held/progress.sqlite", ""));
    // A file system that refuses every lock, as a network folder whose lock service does not answer.
    folder.write("locks/progress.sqlite", "");
    writes::failSystemCalls(writes::SystemCall::Lock, "/locks/progress.sqlite", 1, 1 << 30, ENOLCK);
    const std::tuple<std::string, std::string, Matcher<const std::vector<std::string>&>> cases[] = {
        {folder.path + "damaged/", "desktop_notice_damaged.png", ElementsAre(HasSubstr(damaged + ".damaged"))},
        // No folder at all, as when the user's data folder cannot be made; the platform says that on the terminal.
        {"", "desktop_notice_not_saving.png", IsEmpty()},
        {folder.path + "pipe/", "desktop_notice_not_saving_file.png", ElementsAre(HasSubstr("not a regular file"))},
        {folder.path + "held/", "desktop_notice_not_saving_held.png", ElementsAre(HasSubstr("database is locked"))},
        {folder.path + "locks/", "desktop_notice_not_saving_locks.png",
         ElementsAre(HasSubstr("cannot be locked where it lies"))},
        {folder.path + "refusing/", "desktop_notice_saving_later.png", ElementsAre(HasSubstr("cannot be saved"))}};
    for (const auto& [dataFolder, notice, warnings] : cases) {
        SCOPED_TRACE(notice);
        launch(dataFolder);
        EXPECT_THAT(noticesIn(3.5f), ElementsAre(notice));
        for (const int score : {300, 4200}) CallJavaFromCHelper::submitScore(score);
        EXPECT_THAT(noticesIn(4), IsEmpty());
        EXPECT_THAT(std::exchange(device->warnings, {}), warnings);
    }
}

// Saving that turns off in play, once values have waited, is shown too: here a record appears in a data folder that
// was not there at the launch, as on a drive mounted late.
TEST_F(StandIn, SavingThatTurnsOffAfterValuesWaitedIsShownInItsTurn) {
    const std::string late = folder.path + "late/";
    launch(late);
    EXPECT_THAT(noticesIn(3.5f), ElementsAre("desktop_notice_saving_later.png"));
    std::filesystem::create_directory(late);
    Store(late + "progress.sqlite").set("gold", "1000");
    CallJavaFromCHelper::submitScore(300);
    EXPECT_THAT(noticesIn(3.5f), ElementsAre("desktop_notice_not_saving_appeared.png"));
    EXPECT_THAT(std::exchange(device->warnings, {}),
                ElementsAre(HasSubstr("cannot be saved"), HasSubstr("appeared there after the launch")));
}

TEST_F(StandIn, ANoticeWaitsBehindTheBoardAndTheNoticesUpAndIsNotLost) {
    CallJavaFromCHelper::shareFacebook();
    click(kTagHighscore);
    // The disk is full for the log of the store, which holds its file alone.
    writes::failSystemCalls(writes::SystemCall::Write, "/progress.sqlite-wal", 1, 1 << 30, ENOSPC);
    CallJavaFromCHelper::submitScore(300);
    CallJavaFromCHelper::openURL("market://details?id=a.b");
    CallJavaFromCHelper::shareFacebook();
    wait(4);
    EXPECT_EQ(textOnBoard(), "No score yet") << "a notice came over the leaderboard";

    click(kTagFreeCoin);
    // The store is looked at once a frame, after the calls.
    EXPECT_THAT(noticesIn(10),
                ElementsAre("desktop_notice_share.png", "desktop_notice_store.png", "desktop_notice_saving_later.png"));
    EXPECT_THAT(std::exchange(device->warnings, {}), ElementsAre(HasSubstr("cannot be saved")));
}
