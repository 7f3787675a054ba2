/*
 * Plays the hammer's strike at a given point and calls animationHitDone() when the frames end.
 */
#include "Classes/Objects/Hammer.h"

#include "Classes/Effects/Animations.h"

using namespace engine;

Hammer::Hammer(ScreenGameplay* game)
    : Sprite("blank.png"), hitAnimation(framesOnce("hammer_hit_0%i.png", 4, 0.125f)), game(game) {
    setAnchor({0.34f, 0.5f});  // where its head comes down
}

Hammer* Hammer::create(ScreenGameplay* game) { return make<Hammer>(game); }

void Hammer::hit(Vec2 point) {
    setPosition(point);
    setVisible(true);
    // A new hit cuts off one still playing, whose animationHitDone() call is then dropped too.
    stopAllActions();
    run(act::sequence({hitAnimation->clone(), act::call([this] { animationHitDone(); })}));
}
