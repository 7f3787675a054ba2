/*
 * Offers one method for each mood, and all of them end in feel, which records the mood and swaps
 * the animation. The throw is the one mood that ends by itself.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

class ScreenGameplay;

enum MCFELLING { kMC_Normal = 0, kMC_Cry = 2, kMC_Happy = 3, kMC_Throw = 4 };

// The fox: at the shooter, where its child kTagPrepareBall is the next ball, and on the result boards.
class MainCharacter : public engine::Sprite {
public:
    explicit MainCharacter(ScreenGameplay* game);
    static MainCharacter* create(ScreenGameplay* game);

    ScreenGameplay* getGame() const { return game; }
    void setGame(ScreenGameplay* value) { game = value; }
    MCFELLING getState() const { return state; }
    // Changes the recorded mood only; the animation and the next ball stay as they are.
    void setState(MCFELLING value) { state = value; }

    void normal() { feel(kMC_Normal, normalLoop); }
    void cry() { feel(kMC_Cry, loseLoop); }
    void happy() { feel(kMC_Happy, winLoop); }
    void throwBall() { feel(kMC_Throw, throwOnce); }
    // Called by the last step of throwOnce, and shows the next ball again by way of normal.
    void throwBallDone() { normal(); }

private:
    void feel(MCFELLING mood, const engine::Action* animation);

    // Kept as patterns: feel runs a clone of them.
    engine::Handle<engine::Action> normalLoop, loseLoop, winLoop, throwOnce;
    ScreenGameplay* game;
    MCFELLING state = kMC_Normal;
};
