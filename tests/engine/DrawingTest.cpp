/*
 * Checks what the stage draws, at two depths. The Drawing tests look at the draw list, its batches
 * and the bounds of its vertices, which needs no rendering; the Pixels tests render through the
 * SDL display and read colours back. Both place nodes in a scene with y upwards, and some swap an
 * asset for a small one written here, so that the expected numbers can be worked out by hand.
 */
#include "engine/data/Files.h"
#include "engine/sdl/SdlDisplay.h"
#include "tests/engine/OnStage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Drawing = OnStage;

namespace {

template <class T>
T* placed(Node* parent, T* node, Vec2 position, int z = 0) {
    node->setPosition(position);
    return parent->addChild(node, z);
}

// The box around the vertices of a newly built draw list. Something must be drawn, since minmax
// has no answer for an empty range; a test that expects nothing looks at the vertices itself.
Rect drawnBounds() {
    const auto& vertices = stage().buildDrawList().vertices;
    const auto [left, right] = std::ranges::minmax(vertices, {}, [](const auto& v) { return v.position.x; });
    const auto [low, high] = std::ranges::minmax(vertices, {}, [](const auto& v) { return v.position.y; });
    return {left.position.x, low.position.y, right.position.x - left.position.x, high.position.y - low.position.y};
}

struct Pixels : OnStage {
    Pixels() : OnStage({.pixels = true}) {}

    Color at(int x, int y) {
        auto& display = dynamic_cast<SdlDisplay&>(*platform().display);
        // Drawn anew at each call, so a change made between two looks is seen.
        display.draw(stage().buildDrawList());
        const Image image = display.capture();
        // The picture's rows run from the top while y runs upwards: in a picture 1024 high, y = 0
        // is row 1023. Each pixel has four bytes, of which the last is not looked at.
        const uint8_t* pixel = &image.pixels[4 * ((image.height - 1 - y) * image.width + x)];
        return {pixel[0], pixel[1], pixel[2]};
    }
};

// The hand sits 100 above the shoulder, which turns by 180 degrees in one second; the hand's dot
// goes away at 0.75 s.
constexpr const char* kArm = R"({"name": "arm", "texture": "icon.png", "size": [10, 10],
    "pictures": {"dot": {"rect": [0, 0, 2, 2], "quad": [-1, -1, 2, 2]}},
    "movements": {"swing": {"duration": 1, "loop": false, "bones": [
        {"name": "shoulder", "parent": -1, "additive": false, "picture": [], "x": [[0, 0, "linear"]], "y": [[0, 0, "linear"]],
         "rotation": [[0, 0, "linear"], [1, 180, "linear"]], "scaleX": [[0, 1, "linear"]], "scaleY": [[0, 1, "linear"]], "opacity": [[0, 1, "linear"]]},
        {"name": "hand", "parent": 0, "additive": false, "picture": [[0, "dot"], [0.75, ""]], "x": [[0, 0, "linear"]], "y": [[0, 100, "linear"]],
         "rotation": [[0, 0, "linear"]], "scaleX": [[0, 1, "linear"]], "scaleY": [[0, 1, "linear"]], "opacity": [[0, 1, "linear"]]}]}}})";

}  // namespace

TEST_F(Drawing, NeighboursOnOneTextureJoinAndWhatCannotBeSeenIsLeftOut) {
    Node* field = scene->addChild(make<BatchNode>("sprite_sheet_batchnode.png"));
    placed(field, make<Sprite>("ball_red.png"), {100, 100});
    placed(field, make<Sprite>("blank.png"), {100, 100});
    placed(field, make<Sprite>("ball_red.png"), {100, 2000});
    Sprite* hidden = placed(field, make<Sprite>("ball_red.png"), {100, 100});
    hidden->setVisible(false);
    hidden->addChild(make<Sprite>("ball_red.png"));
    Sprite* clear = placed(field, make<Sprite>("ball_red.png"), {100, 100});
    clear->setOpacity(0);
    clear->addChild(make<Sprite>("ball_blue.png"));
    ASSERT_EQ(stage().buildDrawList().batches.size(), 1u);
    // The two are the first ball and the blue one. The blank picture, the ball above the screen
    // and the hidden ball with its child add nothing, whereas a clear parent leaves out itself but
    // not its child.
    EXPECT_EQ(stage().buildDrawList().batches[0].quadCount, 2);

    // Added before the missing picture is asked for, yet warned of after it: a child's texture is
    // checked when the draw list is built.
    field->addChild(make<Sprite>("btn_ok_normal.png"));
    make<Sprite>("no_such.png");
    stage().buildDrawList();
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("no_such.png"), HasSubstr("another texture")));
}

TEST_F(Drawing, AProgressBarShowsItsShare) {
    auto* bar =
        placed(scene, make<ProgressBar>("fuel_progress_bar_ontop.png", ProgressBar::Fill::Rightwards), {300, 300});
    EXPECT_TRUE(stage().buildDrawList().vertices.empty());
    bar->setPercentage(50);
    // The bar is centred on 300 and fills from the left, so half of it ends at 300 whatever its
    // picture's width.
    EXPECT_NEAR(drawnBounds().right(), 300, 0.01);
}

TEST_F(Drawing, BonesFollowTheirParentsSwapPicturesAndCarryANode) {
    device.replaceAsset("arm.ExportJson", kArm);
    armatures().addFile("arm.ExportJson");
    auto* arm = placed(scene, make<Armature>("arm"), {200, 200});
    // The armature already made must go on playing without the file, and still names it in the
    // error below.
    armatures().removeFile("arm.ExportJson");
    arm->setListener([&](Armature*, MovementEvent event, const std::string&) {
        notes.push_back(event == MovementEvent::Start ? "start" : "end");
    });
    arm->play("swing");
    device.wait(0.5f);
    // After half the turn, 90 degrees clockwise, the hand's 100 upwards have become 100 to the
    // right of (200, 200).
    EXPECT_THAT(drawnBounds().centre(), IsNear(300, 200));
    arm->addBone("ring", make<ColorLayer>(kWhite, Size{4, 4}), "hand");
    device.wait(2);
    // The turn is complete and the hand is at (200, 100). The dot is gone, and the layer, which
    // reaches 4 right and up from its corner, is turned over with the bone, so its centre is off
    // by -2 both ways.
    EXPECT_THAT(drawnBounds().centre(), IsNear(198, 98));
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_THAT(errorOf([&] { arm->play("wave"); }), HasSubstr("arm.ExportJson: it has no movement \"wave\""));
}

TEST_F(Drawing, ParticlesStayBehindAMovingEmitterAndDieOutWhenItStops) {
    auto* trail = placed(scene, make<Particles>("particle/particle_ball_red.plist"), {100, 100});
    trail->run(act::moveTo(0.2f, {400, 100}));
    device.wait(0.2f);
    // The emitter went 300 to the right; particles that moved along with it would not be strewn
    // over its path.
    EXPECT_GT(drawnBounds().width, 200);
    trail->stopEmitting();
    device.wait(3);
    EXPECT_EQ(trail->count(), 0u);
    trail->restart();
    device.wait(0.1f);
    EXPECT_GT(trail->count(), 0u);
}

TEST_F(Drawing, ABitmapLabelIsLaidOutByItsFontsAdvancesAndKerning) {
    device.replaceAsset("tiny.fnt",
                        "info face=\"A B\" size=10\ncommon lineHeight=10 base=8\npage id=0 file=\"icon.png\"\n"
                        "char id=49 x=0 y=0 width=4 height=6 xoffset=1 yoffset=2 xadvance=7 page=0\n"
                        "kerning first=49 second=49 amount=-2\n");
    auto* label = placed(scene, make<BitmapLabel>("tiny.fnt", "11"), {100, 100});
    // The width is 7 - 2 + 7 = 12, the kerning coming between the two letters, and the height is
    // the line's 10.
    EXPECT_EQ(label->size(), (Size{12, 10}));
    // The label's box starts at (94, 95). The first letter starts at 94 + 1 = 95, the second at 94
    // + 5 + 1 = 100, and it ends at 104; the top is 105 - 2 = 103, and 6 lower is 97.
    EXPECT_EQ(drawnBounds(), (Rect{95, 97, 9, 6}));
}

TEST_F(Drawing, EveryAsynchronousLoadCompletesOnceEvenWithoutATexture) {
    for (const std::string file : {"sprite_sheet_board_level.pvr.ccz", "absent.png", "sprite_sheet_batchnode.png"}) {
        textures().loadAsync(file, [this, file](Texture* texture) { notes.push_back(texture ? file : "none"); });
    }
    // The sheet asked for last answers before loadAsync() returns, the other two during later
    // steps, the absent one with a null texture.
    EXPECT_THAT(notes, ElementsAre("sprite_sheet_batchnode.png"));
    device.wait(1);
    EXPECT_THAT(notes, ElementsAre("sprite_sheet_batchnode.png", "sprite_sheet_board_level.pvr.ccz", "none"));
}

TEST_F(Pixels, LayersBlendInOrderAndAScrollViewClips) {
    Node* parent = scene->addChild(make<ColorLayer>(Color{255, 0, 0}, Size{100, 100}));
    // A child below zero is drawn before its parent, so the blue shows just where the red does not
    // reach.
    parent->addChild(make<ColorLayer>(Color{0, 0, 255}, Size{200, 100}), -1);
    placed(scene, make<ScrollView>(Size{50, 50}, make<ColorLayer>(Color{0, 255, 0}, Size{500, 500})), {0, 200});
    EXPECT_EQ(at(50, 50), (Color{255, 0, 0}));
    EXPECT_EQ(at(150, 50), (Color{0, 0, 255}));
    EXPECT_EQ(at(25, 225), (Color{0, 255, 0}));
    // The green layer is 500 high, but the view ends at 250.
    EXPECT_EQ(at(25, 275), kBlack);
    parent->setOpacity(0.5f);
    // Half of the blue behind, 255 / 2, comes through the parent; had the child taken on the
    // parent's opacity too, it would be about 64.
    EXPECT_NEAR(at(50, 50).b, 127, 2);
}

TEST_F(Pixels, APictureIsSavedLoadedAndShownTheRightWayUp) {
    const TemporaryFolder folder;
    // One pixel wide and two high, the top row first. Scaled by 100 about (300, 300) it reaches
    // from y = 200 to 400, with red in the upper half.
    const Image redOverBlue{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};
    ASSERT_TRUE(redOverBlue.savePng(folder.path + "flag.png"));
    // This device refuses each write as a full disk does, and the failure must be reported.
    EXPECT_FALSE(redOverBlue.savePng("/dev/full"));
    placed(scene, Sprite::fromFile(folder.path + "flag.png"), {300, 300})->setScale(100);
    EXPECT_EQ(at(300, 390), (Color{255, 0, 0}));
    EXPECT_EQ(at(300, 210), (Color{0, 0, 255}));
}

TEST_F(Pixels, PicturesLoadedTogetherShowAsEachAloneAndTheFirstDamagedOneIsNamed) {
    const TemporaryFolder folder;
    ASSERT_TRUE((Image{1, 1, {255, 0, 0, 255}}.savePng(folder.path + "red.png")));
    ASSERT_TRUE((Image{1, 1, {0, 0, 255, 255}}.savePng(folder.path + "blue.png")));
    textures().loadTogether({folder.path + "red.png", folder.path + "blue.png"});
    EXPECT_TRUE(textures().contains(folder.path + "blue.png"));
    placed(scene, Sprite::fromFile(folder.path + "red.png"), {100, 100})->setScale(50);
    placed(scene, Sprite::fromFile(folder.path + "blue.png"), {300, 100})->setScale(50);
    EXPECT_EQ(at(100, 100), (Color{255, 0, 0}));
    EXPECT_EQ(at(300, 100), (Color{0, 0, 255}));

    device.replaceAsset("text.png", "hello");
    device.replaceAsset("words.png", "hello");
    EXPECT_THAT(errorOf([&] {
                    // Two of the three are damaged, and the error must name the earlier one in the
                    // list, whichever is decoded first.
                    textures().loadTogether({"icon.png", "text.png", "words.png"});
                }),
                HasSubstr("text.png: it is not a picture"));
    EXPECT_TRUE(textures().contains("icon.png"));
}

TEST_F(Pixels, TrueTypeTextIsCentredOnItsPosition) {
    placed(scene, make<TrueTypeLabel>("fonts/bubbleboddy.ttf", 200, "I"), {300, 300});
    // The stroke must reach 45 both above and below the middle, and 100 away on either side there
    // must be nothing, which text hung from its top or its baseline would fail.
    EXPECT_EQ(at(300, 345), kWhite);
    EXPECT_EQ(at(300, 255), kWhite);
    EXPECT_EQ(at(300, 400), kBlack);
    EXPECT_EQ(at(300, 200), kBlack);
}
