// The actions that are built once and run at every level.

#include "Classes/Effects/ManagerEffects.h"
#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "Classes/Objects/Ball.h"
#include "Classes/Objects/ContainMapBall.h"
#include "Classes/Objects/Plume.h"
#include "Classes/Objects/Tool.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {

// Builds the actions that the scene keeps for reuse, after letting the ball, plume, tool and
// effect classes build their own. Most of the scene's actions end in, or repeat, a call back into
// it: polls watch for falling balls to settle, and sequences report the end of an animation or a
// banner.
constexpr float kPollSeconds = 0.5f;
constexpr float kGoldListLockSeconds = 2;

// The check runs at once and then every half second. The action has no end of its own and goes on
// until it is stopped.
Action* poll(std::function<void()> check) {
    return act::forever(act::sequence({act::call(std::move(check)), act::delay(kPollSeconds)}));
}

}  // namespace

void ScreenGameplay::createActions() {
    Ball::createAction();
    Plume::createAction();
    ContainMapBall::createAction();
    Tool::createActions();
    ManagerEffects::getInstance()->createActions();
    ManagerEffectsGlobal::getInstance()->createActions();

    actionCheckFallingBalls = act::call([this] { checkFallingBalls(); });
    actionWaitGameOver = poll([this] { allBallFallDoneGameOver(); });
    actionWaitGameWin = poll([this] { allBallFallDoneGameWin(); });
    actionWaitFallDone = poll([this] { allBallFallDone(); });

    actionClearOnTop = act::sequence({act::animate(frames().series("clearontop_%i.png", 17), 0.082352936f),
                                      act::call([this] { animationClearOnTopDone(); })});
    // The callback receives the node that ran the action, so the action need not be tied to one
    // dragon.
    actionDragonFly = act::sequence({act::animate(frames().series("dragon_fly_%i.png", 21), 0.08571428f),
                                     act::callWithNode([this](Node* dragon) { animationDragonFlyDone(dragon); })});
    actionMissionBanner =
        act::sequence({makeBoardPopIn(), act::callWithNode([this](Node* banner) { actMissionDone(banner); })});

    // This one is a pattern: popIn runs a clone of it, so several boards can be entering at once.
    boardPopIn = makeBoardPopIn();
    buttonJelly = makeButtonJelly();
    actionUnlockGoldList = act::after(kGoldListLockSeconds, [this] { lockPurchaseDone(); });
    actionTimerPulse = act::sequence({act::scaleTo(0.2f, 0.6f), act::scaleTo(0.2f, 0.4f)});
}
