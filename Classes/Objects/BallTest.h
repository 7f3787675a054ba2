#pragma once

#include "Classes/Objects/b2Sprite.h"

// An unseen obstacle between the holes: a small round peg, or the bar below it.
class BallTest : public b2Sprite {
public:
    BallTest(ScreenGameplay* game, bool peg);
    static BallTest* create(ScreenGameplay* game, bool peg);
};
