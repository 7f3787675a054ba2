#pragma once

#include <functional>

#include "Classes/Effects/NodePool.h"
#include "Classes/Objects/TypeBall.h"
#include "engine/actions/Action.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

class ScreenGameplay;

// Plays the effects that belong to one ball of the map, from pools that are built once. The scene keeps it on the map
// container, so every point here is in the container's space.
class ManagerEffects : public engine::Node {
public:
    explicit ManagerEffects(ScreenGameplay* game);
    ~ManagerEffects() override;

    static ManagerEffects* create(ScreenGameplay* game);
    static ManagerEffects* getInstance() { return _instance; }
    static void setInstance(ManagerEffects* player) { _instance = player; }
    void createActions();

    void playEffectExplosionBall(engine::Vec2 point);
    void playEffectCrackBallRock(engine::Vec2 point);
    void playEffectExplosionBallRock(engine::Vec2 point);
    void playEffectExplosionBallTransparent(engine::Vec2 point);
    void playEffectExplosionBallImmortal(engine::Vec2 point);
    void playEffectExplosionBallBabyDragon(engine::Vec2 point);
    void playEffectChanegColorBallMakeSameColor(engine::Vec2 point, TYPEBALL color);
    void playEffectExplosionTornado(engine::Vec2 point);
    void playEffectDestroyIce(engine::Vec2 point);
    void playEffectLightOnBall(engine::Vec2 point);
    void playEffectLabelScoreOnBall(engine::Vec2 point, const std::string& text);

    // The blasts. Each ends in a call of the scene, unless clear() comes first: bombExplosionDone, electricDone and
    // powerShootExplosionDone.
    void playEffectExplosionBallBomb(engine::Vec2 point);
    void playEffectExplosionBallExplosionRow(engine::Vec2 rowMiddle, engine::Vec2 ballPoint, int row);
    void playEffectExplosionBallPowerShoot(engine::Vec2 point);
    // True while such a call is still to come; during one, it no longer counts.
    bool isBlastPending() const { return pendingBlasts > 0; }
    // When the scene is called, these are the centre of the very blast that ends.
    engine::Vec2 getPosExplosionBallBomb() const { return posExplosionBallBomb; }
    void setPosExplosionBallBomb(engine::Vec2 point) { posExplosionBallBomb = point; }
    engine::Vec2 getPositionExplosionBallPowerShoot() const { return posExplosionBallPowerShoot; }

    void clear();

private:
    engine::Armature* addArmature(const std::string& name, float scale);
    void animationEvent(engine::Armature* armature, engine::MovementEvent event);
    void playFrames(engine::Vec2 point, const engine::Action* action);
    void finishBlastAfter(float seconds, std::function<void()> completion);

    void playEffectExplosionBallBombDone(engine::Vec2 centre);
    void playEffectExplosionBallPowerShootDone(engine::Vec2 centre);
    void playEffectLabelScoreOnBallHide(engine::Node* label);

    static ManagerEffects* _instance;

    ScreenGameplay* game;
    engine::Armature* armaturePowerShoot;
    NodePool<engine::Armature> poolExplosive, poolRock;
    NodePool<engine::Sprite> poolSprite;
    NodePool<engine::Label> poolLabelScore;
    engine::Handle<engine::Action> actionTornadoCrack, actionIceCrack, actionExplosionRowUnder, actionExplosionRowAbove,
        actionLightOnBall, actionLabelScoreShow, actionLabelScoreHide;
    engine::Vec2 posExplosionBallBomb, posExplosionBallPowerShoot;
    int pendingBlasts = 0;
};
