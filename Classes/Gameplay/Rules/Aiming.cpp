// The guide of small balls, and its reflection at a wall.

#include "Classes/Gameplay/Rules/Field.h"

using namespace engine;

float ScreenGameplay::angleTo(Vec2 point) const {
    const Vec2 way = point - aimNode->position();
    // The arguments are swapped on purpose: the angle is measured from straight up, positive to
    // the right, as rotation needs it. A point as far to the right as it is above gives 45
    // degrees.
    return std::atan2(way.x, way.y);
}

void ScreenGameplay::aimAt(Vec2 point) {
    // The animation starts only when the aim first appears; without the test, each move of the
    // finger would restart it.
    if (!aimNode->isVisible()) armatureGun->play("gun_ready");
    aimNode->setVisible(true);
    const float degrees = angleTo(point) / kRadiansPerDegree;
    for (Node* part : std::initializer_list<Node*>{aimNode, gunBase, armatureGun}) part->setRotation(degrees);

    int wall = 0;
    // The dots are tested by their world positions, so the aim must have been turned first.
    // Testing stops at the first blocked dot, which leaves wall at nonzero only if a wall, and not
    // a ball, ended the line.
    showDotsUntil(arrayGuideBall, [&](Vec2 dot) {
        wall = wallTouched({dot, hitRadius()});
        return wall != 0 || touchesWindowBall(dot);
    });
    smallLineNode->setVisible(false);
    if (wall != 0) showSmallLineBall1(degrees, wall < 0);
}

void ScreenGameplay::showSmallLineBall1(float angle, bool leftWall) {
    // The bounce happens where the ball's edge meets the wall, one radius short of it. With a
    // window of 640, a margin of 20 and a radius of 30, this is 270; at -45 degrees the second
    // line starts 270 to the left and 270 up.
    const float across = (winSize.width / 2 - _gMargin.x - _gRadiusBall) * (leftWall ? -1 : 1);
    smallLineNode->setPosition(aimNode->position() + Vec2{across, across / std::tan(angle * kRadiansPerDegree)});
    smallLineNode->setRotation(-angle);
    smallLineNode->setVisible(true);
    showDotsUntil(arraySmallLineBall, [this](Vec2 dot) { return touchesWindowBall(dot); });
}

bool ScreenGameplay::touchesWindowBall(Vec2 point) const {
    return findTouched(point, posAppearStart, posAppearEnd).has_value();
}

void ScreenGameplay::showDotsUntil(std::span<Ball*> dots, const std::function<bool(Vec2)>& isBlocked) {
    bool clear = true;
    for (Ball* dot : dots) {
        // Once one dot is blocked, clear stays false, so all the later dots are hidden without
        // being tested.
        clear = clear && !isBlocked(dot->worldPosition());
        dot->visible(clear);
        if (dot->getType() != readyBall->getType()) dot->initBall(readyBall->getType(), readyBall->isFrozen());
    }
}

void ScreenGameplay::hideAim() {
    if (aimNode->isVisible()) armatureGun->play("gun_stand");
    aimNode->setVisible(false);
    smallLineNode->setVisible(false);
}
