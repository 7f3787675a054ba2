/*
 * Sends AdsMoreGame through request cycles against a real server on this machine and checks what
 * its listener hears, which paths were asked for and what is left in the record and the data
 * folder. A cycle fetches the entry first and then the pictures that are missing. The fixture is
 * the listener itself: it hears "ready" when both pictures are there, a complaint when the entry
 * fails, and nothing when only a picture does.
 */
#include <gmock/gmock.h>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Host/AdsMoreGame.h"
#include "Classes/Utility/GameUtils.h"
#include "engine/data/Files.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "tests/host/LoopbackServer.h"
#include "tests/support/Device.h"
#include "tests/support/Kills.h"
#include "tests/support/Process.h"

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;

namespace {

constexpr const char* kEntry = "/rest/tolvanes/GetGamesViet/games/plat/2/name/Vossary";
constexpr const char* kIcon = "image_vossary_icon.png";
constexpr const char* kBoard = "image_vossary_board.png";
constexpr uint8_t kShade = 128;

// One row of half-clear grey; the tests tell pictures apart by their width.
std::string png(int width) {
    // A pixel has four bytes, so a width of 2 gives the 8 bytes that the first test expects. Alpha
    // is 128 as well: a client that saved colours multiplied by alpha would leave about 64
    // instead.
    const TemporaryFolder folder;
    Image{width, 1, std::vector<uint8_t>(4 * width, kShade)}.savePng(folder.path + "picture");
    return *readWholeFile(folder.path + "picture");
}

// After formatting, the name holds "100%s %n". A client that used the answer as a format string
// would trip over it, and the log must show it unchanged.
std::string answer(int id, const std::string& source) {
    return format(R"({"id": "%i", "name": "100%%s %%n", "source_img": "%s", "image_icon": "icon.png",)"
                  R"( "image_board": "board.png", "link_and": "market://%i", "link_ios": ""})",
                  id, source.c_str(), id);
}

struct Promotion : Test, DelegateAdsMoreGame {
    Promotion() {
        client()->setServer(server.host());
        client()->setDelegate(this);
        promote(12);
        server.serve("/icon.png", png(2));
        server.serve("/board.png", png(3));
    }

    void requestFail() override { heard.push_back("no answer"); }
    void parseDataJsonFail() override { heard.push_back("bad answer"); }
    void downloadSuccessfully() override { heard.push_back("ready"); }

    static AdsMoreGame* client() { return AdsMoreGame::getInstance(); }
    static MyDataUser* record() { return MyDataUser::getInstance(); }

    void promote(int id) { server.serve(kEntry, answer(id, server.url("/"))); }

    // What the listener hears of one request.
    std::vector<std::string> cycle() {
        // Drops older paths, so that takeRequests after the cycle returns only what this cycle
        // asked for.
        server.takeRequests();
        client()->requestDataAds();
        // Nothing may be heard from within requestDataAds; each report has to wait for a later
        // step of the device.
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_TRUE(eventually([this] { return device->step(), httpClient().isIdle(); }));
        return std::exchange(heard, {});
    }

    // A missing or unreadable file becomes an empty picture, which the tests recognise by its
    // width of 0.
    Image saved(const char* file) const {
        return Image::decode(readWholeFile(folder.path + file).value_or("")).value_or(Image{});
    }

    // The order of these members counts: the device is built on the folder and goes before folder
    // and server do. It is optional so that a test can end it early.
    LoopbackServer server;
    TemporaryFolder folder;
    std::optional<Device> device{std::in_place, DeviceOptions{.dataFolder = folder.path}};
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(Promotion, ANewGameIsStoredAndLaterOnlyWhatIsMissingIsFetched) {
    EXPECT_THAT(cycle(), ElementsAre("ready"));
    EXPECT_THAT(server.takeRequests(), ElementsAre(kEntry, "/icon.png", "/board.png"));
    EXPECT_EQ(record()->GetDataInt("currentIDOfAds"), 12);
    EXPECT_EQ(record()->getDataString("linkAds"), "market://12");
    EXPECT_THAT(saved(kIcon).pixels, AllOf(SizeIs(8), Each(kShade)));
    EXPECT_EQ(saved(kBoard).width, 3);
    EXPECT_THAT(device->logLines, Contains("Message: " + answer(12, server.url("/"))));

    EXPECT_THAT(cycle(), ElementsAre("ready"));
    EXPECT_THAT(server.takeRequests(), ElementsAre(kEntry));

    // A file cut off after 40 bytes must not pass for a stored picture, and only this one is
    // fetched again.
    folder.write(kBoard, png(3).substr(0, 40));
    EXPECT_THAT(cycle(), ElementsAre("ready"));
    EXPECT_THAT(server.takeRequests(), ElementsAre(kEntry, "/board.png"));
}

// Its link and its id are one change of the record.
TEST(PromotionRecord, ANewGameIsFoundWholeOrNotAtAllWhereverAKillComes) {
    EXPECT_TRUE(leftWholeByEveryKill(writes::recordsLeftByKills([](const std::string& folder) {
        LoopbackServer server;
        Device device{{.dataFolder = folder}};
        server.serve(kEntry, answer(12, server.url("/")));
        AdsMoreGame::getInstance()->setServer(server.host());
        // Creates the record before the change begins, so that only the writes of the request
        // belong to the change under test.
        MyDataUser::getInstance();
        writes::changeBegins();
        AdsMoreGame::getInstance()->requestDataAds();
        eventually([&] { return device.step(), httpClient().isIdle(); });
    })));
}

TEST_F(Promotion, ThePreviousGamesPicturesAreNeverTakenForTheNewOnes) {
    cycle();
    server.serve(kEntry, answer(13, server.url("/new-")));
    // The new pictures, "/new-icon.png" and "/new-board.png", are answered with 404, so the
    // listener hears nothing although the new link is already stored. The second cycle finds the
    // id unchanged and still must not accept the old files.
    EXPECT_THAT(cycle(), IsEmpty());
    EXPECT_EQ(record()->getLinkAds(), "market://13");
    EXPECT_THAT(cycle(), IsEmpty());
    EXPECT_EQ(saved(kIcon).width, 0);

    server.serve("/new-icon.png", png(4));
    // The redirect has to be followed: the board ends up with the width of 4 that belongs to the
    // icon.
    server.redirect("/new-board.png", server.url("/new-icon.png"));
    EXPECT_THAT(cycle(), ElementsAre("ready"));
    EXPECT_EQ(saved(kBoard).width, 4);
}

TEST_F(Promotion, OverlappingCyclesDoNotCountOnePictureTwice) {
    server.serve("/board.png", "", 500);
    // This cycle is still running when the next one starts. Together they fetch the icon twice,
    // and two arrivals must not be taken for icon and board.
    client()->requestDataAds();
    EXPECT_THAT(cycle(), IsEmpty());
}

TEST_F(Promotion, APictureThatIsUnfitOrCannotBeSavedIsNotCounted) {
    // An empty body, something that is no picture, a picture that is too wide, and a good picture
    // followed by so many spaces that the body exceeds the transport's limit.
    for (const std::string& body :
         {std::string(), std::string("<html>"), png(2049), png(3) + std::string(CurlTransport::kMaxBodyBytes, ' ')}) {
        server.serve("/board.png", body);
        EXPECT_THAT(cycle(), IsEmpty()) << body.size() << " bytes";
        EXPECT_FALSE(std::filesystem::exists(folder.path + kBoard));
    }
    server.serve("/board.png", png(3));
    // Turns the board's path into a folder with a file in it, so the good picture arrives but
    // cannot be saved there.
    folder.write(std::string(kBoard) + "/in the way", "");
    EXPECT_THAT(cycle(), IsEmpty());
}

TEST_F(Promotion, AnAnswerCannotMakeTheClientReadALocalFile) {
    const TemporaryFolder local;
    server.redirect("/icon.png", "file://" + local.write("icon.png", png(5)));
    server.redirect("/board.png", "ftp://" + server.host() + "/board.png");
    // The first source names local files directly, the second reaches them through the redirects
    // above. Two sources with two pictures each make the four refusals in the log.
    for (const std::string& source : {"file://" + local.path, server.url("/")}) {
        server.serve(kEntry, answer(12, source));
        EXPECT_THAT(cycle(), IsEmpty());
        EXPECT_EQ(saved(kIcon).width, 0);
    }
    EXPECT_THAT(device->logLines, Contains("error buffer: Unsupported protocol").Times(4));
}

TEST_F(Promotion, ABadAnswerIsReportedAndNothingIsStored) {
    const std::string good = answer(12, server.url("/"));
    // Besides empty, wrong and cut-off JSON there is an id that is a number instead of a text, an
    // answer without link_ios, and 1,048,576 opening brackets, which could exhaust the stack of a
    // recursive parser.
    for (const std::string& body :
         {std::string(), std::string("[]"), good.substr(0, 30), GameUtils::replaceString(good, "\"12\"", "12"),
          GameUtils::replaceString(good, "link_ios", "other"), std::string(1 << 20, '[')}) {
        server.serve(kEntry, body);
        EXPECT_THAT(cycle(), ElementsAre("bad answer")) << body.substr(0, 200);
    }
    // The body is good, but the status alone makes it count as no answer.
    server.serve(kEntry, good, 503);
    EXPECT_THAT(cycle(), ElementsAre("no answer"));
    EXPECT_THAT(device->logLines, Contains("response code: 503"));
    EXPECT_EQ(record()->getCurrentIDOfAds(), 0);
    EXPECT_EQ(record()->getLinkAds(), "");
}

TEST_F(Promotion, WithoutAServerTheNetworkIsNotTouched) {
    client()->setServer("");
    EXPECT_THAT(cycle(), ElementsAre("no answer"));
    // Even the transport has not been created, so no request can have been tried.
    EXPECT_EQ(platform().transport, nullptr);

    client()->setDelegate(nullptr);
    EXPECT_THAT(cycle(), IsEmpty());
}

TEST_F(Promotion, AServerThatNeverAnswersIsGivenUp) {
    platform().transport = std::make_unique<CurlTransport>(50ms);
    server.stall(kEntry);
    EXPECT_THAT(cycle(), ElementsAre("no answer"));
}

TEST_F(Promotion, EndingWithARequestInFlightNeitherWaitsNorCallsBack) {
    // With a limit of 24 hours a timeout cannot be what ends the request, and any waiting for it
    // would be noticed.
    platform().transport = std::make_unique<CurlTransport>(24h);
    server.stall(kEntry);
    const auto startRequest = [this] {
        client()->setServer(server.host());
        client()->setDelegate(this);
        client()->requestDataAds();
        // Waits until the server has read the request, so that it is truly in flight when the
        // client or the device ends.
        ASSERT_TRUE(eventually([this] { return !server.takeRequests().empty(); }));
    };
    startRequest();
    AdsMoreGame::destroyInstance();
    device->wait(1);
    EXPECT_THAT(device->logLines, Not(Contains("onRequestDataAdsDone")));

    // destroyInstance has dropped the old client, so the lambda sets server and listener again on
    // a new one. This time the device itself ends below the open request.
    startRequest();
    device.reset();
    EXPECT_THAT(heard, IsEmpty());
}
