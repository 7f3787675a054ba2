/*
 * Feeds the engine's readers small files, good and damaged, and checks the values or the error
 * text that comes back. Most tests put their content among the device's assets with `replaceAsset`
 * and then read it by name. Base64 is tested on plain strings and needs no device.
 */
#include "engine/data/Base64.h"
#include "engine/data/Files.h"
#include "engine/data/TileMap.h"
#include "tests/engine/OnStage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Readers = OnStage;

namespace {

// The layer named other comes first and has no data, so a reader that took the first layer instead
// of matching the name would fail.
std::string mapWith(const std::string& data) {
    return R"(<map><layer name="other" width="1" height="1"/><layer name="balls" width="2" height="2">
              <properties><property name="mission" type="int" value="3"/></properties>)" +
           data + "</layer></map>";
}

}  // namespace

TEST_F(Readers, EveryTileEncodingGivesTheSameTilesWithoutFlipBits) {
    // The top three bits of a tile number are flip flags. 2147483650 is 2^31 + 2 and 1610612738 is
    // 2^30 + 2^29 + 2, so both must read as tile 2. A tile element without a gid reads as 0.
    for (const char* data : {
             "<data encoding=\"csv\">\n1,0,\n2147483650,27\n</data>",
             "<data encoding=\"base64\">\n   AQAAAAAAAAACAACAGwAAAA==\n  </data>",
             "<data encoding=\"base64\" compression=\"zlib\">eJxjZIAAJgaGBmkgDQADHACf</data>",
             "<data encoding=\"base64\" compression=\"gzip\">H4sIAAAAAAACA2NkgAAmBoYGaSANALW9CDYQAAAA</data>",
             "<data><tile gid=\"1\"/><tile/><tile gid=\"1610612738\"/><tile gid=\"27\"/></data>",
         }) {
        device.replaceAsset("map.tmx", mapWith(data));
        const TileLayer layer = readTileLayer("map.tmx", "balls");
        EXPECT_THAT(layer.tiles, ElementsAre(1, 0, 2, 27)) << data;
        // Column 0 of row 1 is index 1 * 2 + 0 = 2.
        EXPECT_EQ(layer.gidAt(0, 1), 2);
        EXPECT_EQ(layer.properties["mission"].asInt(), 3);
    }
}

TEST_F(Readers, APropertyListConvertsItsValuesAndReadsWhatIsMissingAsZero) {
    device.replaceAsset("list.plist", R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>
        <key>speed</key><real>2.5</real><key>name</key><string>a &amp; b</string><key>on</key><true/>
        <key>off</key><false/><key>said</key><string>true</string>
        <key>rows</key><array><dict><key>x</key><string>-12px</string></dict></array></dict></plist>)");
    const Value list = readPropertyList("list.plist");
    EXPECT_EQ(list["speed"].asInt(), 2);
    EXPECT_EQ(list["speed"].asFloat(), 2.5f);
    EXPECT_EQ(list["name"].asString(), "a & b");
    // Truth values read as the numbers 1 and 0 that other tools write in their place.
    for (const auto& [key, number] : {std::pair{"on", 1}, {"off", 0}}) {
        EXPECT_EQ(list[key].asInt(), number) << key;
        EXPECT_EQ(list[key].asFloat(), number) << key;
        EXPECT_EQ(list[key].asBool(), number == 1) << key;
    }
    EXPECT_TRUE(list["said"].asBool());
    EXPECT_EQ(list["rows"].at(0)["x"].asInt(), -12);
    // Row 7 of a list of one gives an empty value that can be asked for a key in turn, so a chain
    // of lookups does not throw.
    EXPECT_EQ(list["rows"].at(7)["absent"].asInt(), 0);
}

TEST_F(Readers, ADamagedFileIsNamedWithTheReason) {
    using Read = std::function<void(const std::string&)>;
    const Read map = [](auto&file) { readTileLayer(file, "balls"); },
               sheet = [](auto&file) { frames().addSheet(file); },
               armature = [](auto&file) { armatures().addFile(file); },
               texture = [](auto&file) { textures().load(file); };
    // The short map gives 3 numbers for 2 * 2 = 4 tiles. The binary list passes its length, 13,
    // because it holds a zero byte, at which the string would otherwise end.
    const std::tuple<std::string, std::string, Read, std::string> cases[] = {
        {"cut.tmx", "<map>\n<layer", map, "line 2"},
        {"bare.tmx", "<map/>", map, "no layer \"balls\""},
        {"short.tmx", mapWith("<data encoding=\"csv\">1,2,3</data>"), map, "should hold 4 tiles"},
        {"rotten.tmx", mapWith("<data encoding=\"base64\" compression=\"zlib\">AAAA</data>"), map,
         "should hold 4 tiles"},
        {"page.plist", "<html/>", sheet, "not a property list"},
        {"empty.plist", "<plist><dict/></plist>", sheet, "names no texture"},
        {"binary.plist", std::string("bplist00\xd1\x01\x02\0\x01", 13), sheet, "it is a binary property list"},
        {"cut.ExportJson", "{\"name\": ", armature, "at byte"},
        {"thin.ExportJson", "{\"name\": \"thin\"}", armature, "size is expected"},
        {"text.png", "hello", texture, "not a picture"},
        {"cut.pvr.ccz", readRequiredFile("sprite_sheet1.pvr.ccz").substr(0, 999), texture, "damaged"},
        {"text.fnt", "hello", [](auto& file) { make<BitmapLabel>(file, ""); }, "not a bitmap font"},
        {"text.ttf", "hello", [](auto& file) { make<TrueTypeLabel>(file, 10, ""); }, "not a font"},
        {"dust.plist", "<plist><dict/></plist>", [](auto& file) { make<Particles>(file); }, "needs a life"},
    };
    for (const auto& [file, content, read, reason] : cases) {
        // Each name is read before its content exists and then again, so a failed read must not be
        // remembered.
        EXPECT_THAT(errorOf([&] { read(file); }), HasSubstr(file + ": the file is missing"));
        device.replaceAsset(file, content);
        EXPECT_THAT(errorOf([&] { read(file); }), testing::AllOf(HasSubstr(file + ": "), HasSubstr(reason)));
    }
}

TEST_F(Readers, AWrongSheetKeyIsReported) {
    textures().setSheetKeyPart(2, 7);
    // The error names the texture that could not be opened, not the sheet that was asked for.
    EXPECT_THAT(errorOf([] { frames().addSheet("sprite_sheet_board_level.plist"); }),
                HasSubstr("sprite_sheet_board_level.pvr.ccz: the sheet key is wrong"));
}

TEST(Base64, FollowsTheStandardAndRefusesOtherText) {
    // One byte left over takes two pad signs, and two take one. The bytes fb ff split into 62, 63
    // and 60, which covers the plus and slash signs.
    for (const auto& [bytes, text] : std::map<std::string, std::string>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}}) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // In turn: padding left out, too much padding, text after the padding, and a sign outside the
    // alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_EQ(decodeBase64(text), std::nullopt) << text;
}
