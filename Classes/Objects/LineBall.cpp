/*
 * Draws the aiming line as two nodes, one turned by the aim and one by its mirror image, with dots
 * as their children. Since a dot is placed and moved along its segment's own y axis, turning the
 * node turns the whole row. setRotate aims both segments and lays the first dots, while update
 * hands dots over from the first segment to the second.
 */
#include "Classes/Objects/LineBall.h"

#include <numbers>

#include "Classes/Core/BoardConstants.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "Classes/Objects/Ball.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr float kFirstDot = 80, kDotSpacing = 40;

// 80 units in 0.2 s, or 400 units a second along the segment.
Action* dotMove() { return act::moveBy(0.2f, {0, 80}); }

Ball* addDot(ScreenGameplay* game, Node* segment, TYPEBALL kind, float y) {
    Ball* dot = segment->addChild(Ball::create(game, false));
    dot->initBall(kind, false);
    dot->setScale(0.2f);
    dot->setPosition({0, y});
    return dot;
}

}  // namespace

LineBall1::LineBall1(ScreenGameplay* game) : Sprite("blank.png"), actMoveBall(dotMove()), game(game) {}

LineBall1* LineBall1::create(ScreenGameplay* game) { return make<LineBall1>(game); }

void LineBall1::autoAddBall(float) { addDot(game, this, kBall_None, kFirstDot)->run(actMoveBall->clone()); }

LineBall::LineBall(ScreenGameplay* game)
    : winSize(stage().size()),
      actMoveBall(dotMove()),
      game(game),
      lLineBall1(game->getGameBatchNode()->addChild(LineBall1::create(game), 2)),
      llLineBall2(game->getGameBatchNode()->addChild(make<Sprite>("blank.png"), 2)) {
    lLineBall1->setPosition(winSize.at(0.5f, 0.27f));
}

// The second segment starts on the wall that the line leans towards, at the height where the first
// one meets it. At 45 degrees that is as far above the start as the wall is to the side.
void LineBall::setRotate(float angle, float length) {
    lLineBall1->setRotation(angle);
    llLineBall2->setRotation(-angle);
    const float tilt = std::abs(angle) * std::numbers::pi_v<float> / 180;
    const float across = winSize.width / 2 - _gMargin.x;
    llLineBall2->setPosition(
        {angle >= 0 ? winSize.width - _gMargin.x : _gMargin.x, lLineBall1->position().y + across / std::tan(tilt)});

    // An exact comparison: only the full distance along the line to the wall counts as a bounce.
    // Any other length gives no second segment.
    isReflected = length == across / std::sin(tilt);
    lengthLine1 = length;
    lengthLine2 = isReflected ? game->caculateLenghtLineBall(llLineBall2) : 0;
    // Dots that are already there turn with their segment, so they are laid out only when the
    // first segment is empty.
    if (!lLineBall1->children().empty()) return;
    // The spacing carries on round the bend. With a first length of 210 the dots stand at 80, 120,
    // 160 and 200, next is 240, and the second segment starts at 30.
    const float next = addDots(lLineBall1, kFirstDot, lengthLine1);
    if (isReflected) addDots(llLineBall2, next - lengthLine1, lengthLine2);
}

// Returns the first place that did not fit.
float LineBall::addDots(Node* segment, float from, float length) {
    for (; from < length; from += kDotSpacing) addDot(game, segment, kBall_Blue, from);
    return from;
}

void LineBall::update(float) {
    // Goes through a copy, because removeFromParent changes the list of children.
    for (Node* dot : std::vector(lLineBall1->children())) {
        if (dot->position().y <= lengthLine1) continue;
        dot->removeFromParent();
        if (isReflected) addDot(game, llLineBall2, kBall_Blue, 0)->run(actMoveBall->clone());
    }
}

void LineBall::reset() {
    end();
    lLineBall1->setRotation(0);
    llLineBall2->setRotation(0);
}

void LineBall::end() {
    lLineBall1->removeAllChildren();
    llLineBall2->removeAllChildren();
}
