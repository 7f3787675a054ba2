#pragma once

#include "Classes/Objects/BoardTypes.h"
#include "Classes/Objects/TypeBall.h"
#include "engine/actions/Action.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Sprite.h"

class ScreenGameplay;

// Plays the effects that are tied to no ball of the map. Each makes its nodes and removes them again; every point here
// is in the window.
class ManagerEffectsGlobal : public engine::Node {
public:
    explicit ManagerEffectsGlobal(ScreenGameplay* game);
    ~ManagerEffectsGlobal() override;

    static ManagerEffectsGlobal* create(ScreenGameplay* game);
    static ManagerEffectsGlobal* getInstance() { return _instance; }
    static void setInstance(ManagerEffectsGlobal* player) { _instance = player; }
    void createActions();

    void playEffectScoreHole(engine::Vec2 point, int points, COLOR color);
    void playEffectGoodPerfectExcellentShoot(engine::Vec2 point, TYPEEFFECTSHOT shot);
    void playEffectPowerShoot(engine::Vec2 point);
    void playEffectNumberHit(engine::Vec2 point, int count);
    void playEffectParticleShootRemainball(engine::Vec2 point);
    void playEffectLightOnBarTimerDoubleFourEightScore(engine::Vec2 point);
    void playEffectLightOnSpriteDoubleFourEightScore(engine::Vec2 point);
    void playEffectTutorialSwapBall(engine::Vec2 point);
    void playEffectTutorialSwapBallDone();

    // The pops of the bat's ball.
    void playEffectBallNormalExplosion(engine::Vec2 point);
    void playEffectBallWasIceExplosion(engine::Vec2 point);
    void playEffectBallRockExplosion(engine::Vec2 point);
    void playEffectBallTornadoExplosion(engine::Vec2 point);
    void playEffectBallImmortalExplosion(engine::Vec2 point);

    // The flights, each of which calls the scene when it arrives. The throw takes only plain colours, and the collected
    // ball only a tool's: any other kind shows nothing and calls nothing.
    void playEffectSwapBall(TYPEBALL kindA, TYPEBALL kindB, engine::Vec2 pointA, engine::Vec2 pointB);
    void playEffectThrowPrepareBallToReadyBall(float seconds, TYPEBALL kind, engine::Vec2 from, engine::Vec2 to);
    void playEffectPlume(engine::Vec2 from, engine::Vec2 to);
    void playEffectCollectBabyDragon(engine::Vec2 from, engine::Vec2 to, COLOR_BABYDRAGON color);
    void playEffectCollectBall(TYPEBALL kind, engine::Vec2 from, engine::Vec2 to);

    // Ends every effect, without its call of the scene.
    void clear();

    static int _numberBabyDragonRunning;  // rescued, and still on their way to the mission icon

private:
    engine::Armature* playArmature(const char* name, const std::string& movement, engine::Vec2 point, float scale = 1);
    void playFrames(engine::Vec2 point, engine::Action* animation);
    engine::Sprite* addFlyingBall(TYPEBALL color, engine::Vec2 point);
    void animationEvent(engine::Armature* armature, engine::MovementEvent event);
    void playPowerShotSound();

    void playEffectSwapBallDone(engine::Node* ballA, engine::Node* ballB);
    void playEffectThrowPrepareBallToReadyBallDone(engine::Node* ball);
    void playEffectPlumeDone(engine::Node* plume);
    void playEffectCollectBabyDragonDone(engine::Node* dragon);
    void playEffectCollectBallDone(engine::Node* ball);

    static ManagerEffectsGlobal* _instance;

    engine::Size winSize;
    ScreenGameplay* game;
    engine::Handle<engine::Action> actionParticleRemove;
    std::vector<engine::Handle<engine::Node>> collectedBalls;  // these fly on the scene's topmost effect layer
};
