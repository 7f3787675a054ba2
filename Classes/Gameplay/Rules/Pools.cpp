// Everything on the board is made here, once; play only redraws, moves, shows and hides it.

#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Objects/Hammer.h"
#include "Classes/Objects/Hole.h"
#include "Classes/Objects/MainCharacter.h"
#include "Classes/Objects/Plume.h"

using namespace engine;

namespace {

constexpr int kBallZ = 2;
constexpr float kGuideDotScale = 0.1f;
constexpr float kHoleY = 43, kHoleHeight = 40;

struct HoleLayout {
    int score;
    COLOR color;
    float x;  // from the board's left edge
    float width, anchorY;
};
// createHoles uses the slot number in arrayHole as the index here, so the table needs an entry for
// every slot. A negative anchorY lies below the picture, which is therefore drawn above its
// position.
constexpr HoleLayout kHoles[] = {
    {200, kColor_Green, 55, 110, -0.64f},    {500, kColor_Blue, 160, 100, -0.69f},
    {1000, kColor_Purple, 264, 98, -0.775f}, {500, kColor_Red, 368, 100, -0.69f},
    {200, kColor_Yellow, 473, 110, -0.64f},
};

// All shadows lie under all balls, and all highlights over them.
Ball* addMapBall(ScreenGameplay* scene, Node* map) {
    Ball* ball = Ball::create(scene, true);
    map->addChild(ball->getBallUnder(), 0);
    map->addChild(ball, 1);
    map->addChild(ball->getBallAbove(), 2);
    return ball;
}

Sprite* addHiddenBlank(Node* parent) {
    Sprite* blank = parent->addChild(make<Sprite>("blank.png"), kBallZ);
    blank->setVisible(false);
    return blank;
}

// Fills the caller's array through the span and hangs the dots on one parent along its y axis, so
// that turning the parent turns the whole line. Dots are one ball's diameter apart: with a radius
// of 20 and firstY of 90 they sit at 90, 130 and 170.
Sprite* addGuideLine(ScreenGameplay* scene, std::span<Ball*> dots, float firstY) {
    Sprite* line = addHiddenBlank(scene->getGameBatchNode());
    line->setAnchor({});
    float y = firstY;
    for (Ball*& dot : dots) {
        dot = Ball::create(scene, false);
        dot->setSpritePosition({0, y});
        dot->scaleAll(kGuideDotScale);
        dot->visible(false);
        dot->addAllTo(line);
        y += 2 * _gRadiusBall;
    }
    return line;
}

}  // namespace

// The constructor calls this after initPhysical, so both worlds exist when the falling balls get
// their physics. readyBall must exist as well, since the aiming line starts from its original
// position.
void ScreenGameplay::createObjects() {
    createCharacter();
    createMap();
    for (Ball*& ball : poolBallFalling) {
        ball = Ball::create(this, false);
        ball->visible(false);
        ball->initBallPhysical();
        ball->addAllTo(gameBatchNode, kBallZ);
    }
    aimNode = addGuideLine(this, arrayGuideBall, 4.5f * _gRadiusBall);
    aimNode->setPosition(readyBall->getOriginalPos());
    smallLineNode = addGuideLine(this, arraySmallLineBall, _gRadiusBall);
    createHoles();
    hammer = gameBatchNode->addChild(Hammer::create(this), 4, 5);
    // These hang on the scene and not on the map, because liftDragonPart places them by window
    // position.
    for (Sprite*& part : arrayDragonPartSprite) part = addHiddenBlank(this);
}

void ScreenGameplay::createCharacter() {
    mainCharacter = gameBatchNode->addChild(MainCharacter::create(this), kBallZ, kTagCharacter);
    mainCharacter->setAnchor({0.5f, 0});
    mainCharacter->setPosition({_gMargin.x + _gWorldWidth * 0.16f, 164});
    prepareBall = Ball::create(this, false);
    prepareBall->setTag(kTagPrepareBall);
    prepareBall->setSpritePosition(mainCharacter->size().at(0.83f, 0.3f));
    prepareBall->addAllTo(mainCharacter, 1);
}

void ScreenGameplay::createMap() {
    // The first row takes a full diameter and each further row adds rowHeight. With a radius of
    // 20, a row height of 35 and 10 rows this is 40 + 9 * 35 = 355.
    mapHeight = 2 * _gRadiusBall + (kRows - 1) * ContainMapBall::rowHeight();
    // Puts the top of a map of kRows rows right at the upper margin.
    mapBaseY = winSize.height - _gMargin.y - mapHeight;
    containMapBall = gameBatchNode->addChild(ContainMapBall::create(this), kBallZ);
    containMapBall->setAnchor({});
    containMapBall->setPosition({_gMargin.x, mapBaseY});

    // Shares the map's coordinates with the real balls but belongs to neither pool block, so
    // stackBlocks doesn't get it.
    impactProxyBall = addMapBall(this, containMapBall);
    impactProxyBall->visible(false);
    impactProxyBall->initBall(kBall_Red, false);
    impactProxyBall->setTag(kTagImpactProxy);

    // One plume for each column, fixed to the top row's cell. They start hidden, and showMission
    // decides which ones appear.
    for (int column = 0; column < kColumns; ++column) {
        Plume* plume = arrayPlume[column] = containMapBall->addChild(Plume::create(this));
        plume->setPosition(cellPosition({0, column}));
        plume->hide();
    }
    for (auto* block : {&poolMapBallA, &poolMapBallB}) {
        // The join walks each block row by row, and the reference writes the new ball into its
        // slot. Both blocks have to be full before stackBlocks receives them.
        for (Ball*& ball : *block | std::views::join) ball = addMapBall(this, containMapBall);
    }
    stackBlocks(poolMapBallA, poolMapBallB);
}

void ScreenGameplay::createHoles() {
    for (size_t i = 0; i < arrayHole.size(); ++i) {
        const HoleLayout& layout = kHoles[i];
        Hole* hole = arrayHole[i] = Hole::create(this, layout.score, layout.color, layout.width, kHoleHeight);
        hole->setAnchor({0.5f, layout.anchorY});
        hole->setSpritePosition({_gMargin.x + layout.x, kHoleY});
        nodeHoles->addChild(hole, 1);
    }
}
