// The scene's tree, and its lowest layers: the backdrop and the play field.

#include "Classes/Core/BoardConstants.h"
#include "Classes/Effects/LayerObjectsAboveMapBall.h"
#include "Classes/Effects/LayerObjectsUnderMapBall.h"
#include "Classes/Effects/ManagerEffects.h"
#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/Flow/Layout.h"
#include "Classes/Objects/BabyDragonCarrayBall.h"
#include "Classes/Objects/Bat.h"
#include "Classes/Objects/PowerShoot.h"
#include "Classes/Objects/ReadyBall.h"

using namespace engine;

namespace {

constexpr float kShooterY = 227;

// Has to run before anything is built, because the create methods ask for these animations by bare
// name, for example "gun", "change_ball" and "Topbar".
void registerArt() {
    for (const char* sheet : {"bg_1", "bg_2", "board_tutorial", "effect", "dragonfly_1", "dragonfly_2"}) {
        frames().addSheet(format("sprite_sheet_%s.plist", sheet));
    }
    for (const char* file : {"change_ball", "gun", "ball_skill_effect", "Topbar", "Taskboard", "ds", "Explosive",
                             "ExplosivePowerShoot", "ball_rock", "PowerShoot", "Tutorial", "RescueAnimal", "Bat"}) {
        armatures().addFile(format("Effects/%s.ExportJson", file));
    }
}

// Turns a share of the board's width into a window x, with 0 at the left margin and 1 at the
// board's right edge. With a margin of 20 and a width of 600, 0.38 gives 20 + 228 = 248.
float acrossBoard(float share) { return _gMargin.x + share * _gWorldWidth; }

// Holds an animation that plays over the whole, dimmed window.
Sprite* addCurtain(Node* scene) {
    // The holder starts both invisible and at zero opacity, so whoever shows a curtain must set it
    // visible as well as fade it in.
    Sprite* holder =
        putPicture(scene, "bg_black.png",
                   {.at = scene->size().at(0.5f, 1), .anchor = kTopMiddle, .z = kLayerField, .visible = false});
    holder->setOpacity(0);
    putPicture(holder, "bg_black.png", {.at = holder->size().at(0.5f, 1), .anchor = kTopMiddle, .scale = 2});
    return holder;
}

}  // namespace

// Many pieces share kLayerField, so among them the order of these calls settles what is drawn over
// what. Moving a call can put the shooter behind the field or a curtain behind the balls.
void ScreenGameplay::createScreen() {
    registerArt();
    createBackdrop();
    createShooterStand();
    createShooter();
    createMapLayers();
    createCurtains();
    particleMultiplier = put(this, make<Particles>("particle/particle_texture_hole.plist"),
                             {.at = {winSize.width / 2, 133}, .z = kLayerField});
    // The emitter is built with the scene but kept quiet, so that it gives off nothing until it is
    // started.
    particleMultiplier->stopEmitting();
    nodeHoles = addChild(make<Node>(), kLayerField);

    createTopBar();

    addChild(ManagerEffectsGlobal::create(this), kLayerHud);
    createBottomBar();
    layerEffectGlobal = addChild(make<Node>(), kLayerHud);
    createHudMenu();

    createBoards();
}

void ScreenGameplay::createBackdrop() {
    // The sprite gets no picture here, only its place: its top edge hangs 50 below the window's
    // top.
    spriteBackground =
        put(this, make<Sprite>(), {.at = {winSize.width / 2, winSize.height - 50}, .anchor = kTopMiddle});
    putPicture(this, "bg.png", {.at = winSize.centre()});
    putPicture(this, "board_grass.png", {.at = winSize.at(0.5f, 0), .anchor = kBottomMiddle, .tag = kTagGrass});
    // The scale is the window's height itself, so each unit of the picture's height grows to cover
    // the whole window from top to bottom.
    overlayMultiplier =
        putPicture(this, "bg_smallblack.png", {.at = winSize.centre(), .scale = winSize.height, .visible = false});
}

// The swap button and the power bar stand on the ground with the gun, so they do not follow the window's height.
void ScreenGameplay::createShooterStand() {
    const float middle = winSize.width / 2;
    armatureChangeBall = putAnimation(
        this, "change_ball", {.at = {acrossBoard(0.38f), 0.2f * kDesignHeight}, .scale = 0.6f, .z = kLayerField});
    armatureLineDead =
        putAnimation(this, "GeneralAnimation", {.at = {middle, 325}, .z = kLayerField, .visible = false});

    armatureRemainBall = putAnimation(this, "gun", {.at = {acrossBoard(0.76f), 266}, .scale = 0.6f, .z = kLayerField});
    armatureRemainBall->play("ball_board");
    labelRemainBall = make<BitmapLabel>("bmfont/bmfont_01.fnt", "0");
    labelRemainBall->setScale(1.3f);
    // The label hangs on the animation's "board" bone, so this is an offset from that bone and not
    // a place in the window.
    labelRemainBall->setPosition({0, -19});
    armatureRemainBall->addBone("numberremainball", labelRemainBall, "board");

    putPicture(this, "board_hole.png",
               {.at = {middle, kHoleBoardTop}, .anchor = kTopMiddle, .z = kLayerField, .tag = kTagHoleBoard});
    const Sprite* lowerBase = putPicture(this, "gun_base_1.png", {.at = {middle, 205}, .z = kLayerField});
    // Only this upper base is kept in a member, because aimAt turns it along with the gun while
    // the lower one stands still. It sits 20 above the lower base, at height 225.
    gunBase = putPicture(this, "gun_base_2.png", {.at = lowerBase->position() + Vec2{0, 20}, .z = kLayerField});
    powerShootBar =
        put(this, PowerShoot::create(this),
            {.at = {acrossBoard(0.94f), 0.165f * kDesignHeight}, .anchor = kBottomMiddle, .z = kLayerField});
}

void ScreenGameplay::createShooter() {
    // The ball, the gun and the skill effect share this point, so they stay lined up only while
    // all three are placed from it.
    const Vec2 rest{winSize.width / 2, kShooterY};
    readyBall = ReadyBall::create(this, rest);
    // The trails go in before the ball, and the ball between its under and above parts, so that
    // each lies over the one added before it. The ready ball does not add these parts itself; they
    // are joined to the scene here.
    for (Node* trail : readyBall->getTrails()) addChild(trail, kLayerField);
    for (Node* part : std::initializer_list<Node*>{readyBall->getBallUnder(), readyBall, readyBall->getBallAbove()}) {
        addChild(part, kLayerField);
    }
    armatureGun = putAnimation(this, "gun", {.at = rest, .z = kLayerField});
    armatureGun->play("gun_stand");
    armatureReadyBallEffect = putAnimation(this, "ball_skill_effect", {.at = rest, .z = kLayerField, .visible = false});
}

void ScreenGameplay::createMapLayers() {
    // The batch node is added between the two effect layers, which is what puts one below the
    // map's balls and the other above them.
    layerUnderMapBall = addChild(LayerObjectsUnderMapBall::create(this), kLayerField);
    gameBatchNode = addChild(make<BatchNode>("sprite_sheet_batchnode.png"), kLayerField);
    layerAboveMapBall = addChild(LayerObjectsAboveMapBall::create(this), kLayerField);
    addChild(ManagerEffects::create(this), kLayerField);

    // The bat and the hatchling are each built once and hidden. launchCarrier then uses the same
    // two objects for each flight, so neither is created during play.
    bat = addChild(Bat::create(this), kLayerField);
    bat->initBall();
    bat->setVisible(false);
    babyDragonCarrayBall = addChild(BabyDragonCarrayBall::create(this), kLayerField);
    babyDragonCarrayBall->initBall();
    babyDragonCarrayBall->setScale(0.5f);
    babyDragonCarrayBall->setVisible(false);
}

void ScreenGameplay::createCurtains() {
    spriteDragonFly = addCurtain(this);
    // This picture is a blank to be replaced by the animation. Its z of 1 keeps it over the
    // dimming picture in the same curtain, and its tag is how it is found later.
    putPicture(spriteDragonFly, "blank.png",
               {.at = spriteDragonFly->size().at(0.5f, 0.52f), .z = 1, .tag = kTagDragonFlyAnim});

    spriteClearOnTop = addCurtain(this);
    auto* sweep = make<Sprite>("clearontop_0.png");
    // The sprite is placed by its middle, so half its height is added to bring its upper edge to
    // _gMargin.y below the curtain's top. With a margin of 30 and a height of 200 the middle lies
    // 130 down.
    const Vec2 underTopBar = spriteClearOnTop->size().at(0.5f, 1) - Vec2{0, _gMargin.y + sweep->size().height / 2};
    put(spriteClearOnTop, sweep, {.at = underTopBar, .z = 1, .tag = kTagClearOnTopAnim});
}
