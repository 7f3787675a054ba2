// From tile codes to a field of balls that scrolls into view.

#include "Classes/Gameplay/Rules/Field.h"

using namespace engine;

namespace {

constexpr int kMissionIntroRows = 5, kEndlessIntroRows = 6;
constexpr float kIntroSecondsPerRow = 0.3f;
constexpr float kEndlessDesignHeight = 1024;

// The codes 1 to 5 are colour slots, and 6 to 10 the same slots under ice. These follow.
constexpr std::array kSpecialTiles{
    kBall_Transparent, kBall_DragonNail,    kBall_DragonHead,        kBall_DragonHeart,       kBall_DragonTail,
    kBall_DragonWing,  kBall_Tornado,       kBall_ExploreRow,        kBall_ChangeColor,       kBall_Bomb,
    kBall_Black,       kBall_Rock,          kBall_TransparentNoPass, kBall_TransparentNoPass, kBall_Animal,
    kBall_Immortal,    kBall_MakeSameColor,
};

// Turns one tile code into a ball. With five plain colours, code 7 is above 5, so it becomes slot
// 7 - 5 = 2 under ice, while kTileTransparent itself picks the first entry of kSpecialTiles. That
// table's order is therefore part of the level format.
void drawTile(Ball* ball, int code, int colorShift) {
    if (code == 0) {
        ball->initBall(kBall_None, false);
    } else if (code > 0 && code < kTileTransparent) {
        const bool frozen = code > kPlainColorCount;
        ball->initBall(colorOfSlot(frozen ? code - kPlainColorCount : code, colorShift), frozen);
    } else if (code > 0 && code - kTileTransparent < std::ssize(kSpecialTiles)) {
        ball->initBall(kSpecialTiles[code - kTileTransparent], false);
    } else {
        // A code that is negative or past the table keeps the ball's present type and ice, and
        // only sets it up afresh.
        ball->initBall(ball->getType(), ball->isFrozen());
    }
}

}  // namespace

void ScreenGameplay::buildBoard() {
    endWobble();
    // An endless run writes its tiles first, because the loop below reads them from arrayTileGid.
    if (isEndless()) drawEndlessTiles();
    // One shift serves the whole board, so the colours differ from game to game but tiles of the
    // same slot still match. The bat's colours use the same shift later.
    variableUtility.colorShift = randomBelow(kPlainColorCount);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Ball* ball = arrayBall[row][column];
            ball->setSpritePosition(cellPosition({row, column}));
            ball->initBallMotorJoint();
            tornadoAttractBallDone(ball);
            drawTile(ball, arrayTileGid[row][column], variableUtility.colorShift);
        }
    }
    // The colours can be listed only now that every cell has its ball.
    listAllColors();
    dropColorsMissingAbove(kRows);
    scrollIn();
}

void ScreenGameplay::scrollIn() {
    // A mission starts up to five rows early and scrolls to posAppearStart: from 15 to 20 in 1.5
    // seconds, or from 0 to 3 in 0.9. An endless field starts at posAppearStart and moves six rows
    // on.
    const int from = isEndless() ? posAppearStart : std::max(0, posAppearStart - kMissionIntroRows);
    const int to = isEndless() ? posAppearStart + kEndlessIntroRows : posAppearStart;
    // The danger line stands with the shooter, so in a squat window the field must not start any nearer to it.
    const float lift = isEndless() ? std::max(0.0f, kEndlessDesignHeight - winSize.height) : 0;
    const auto withRowOnTop = [&](float row) {
        return Vec2{_gMargin.x, mapBaseY + lift + row * ContainMapBall::rowHeight()};
    };
    containMapBall->reset();
    containMapBall->setPosition(withRowOnTop(from));
    followMap();
    // A mission that starts at row 0 has nowhere to scroll from, so it stands still.
    if (to == from) return;
    // Stops a little short of the last row, so that a strip of the row above it stays in sight.
    const Vec2 way = withRowOnTop(to - kPeekingRowShare) - withRowOnTop(from);
    containMapBall->runActionNotCallBack(act::moveBy((to - from) * kIntroSecondsPerRow, way));
}
