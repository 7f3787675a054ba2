#pragma once

#include <array>

#include "Classes/Core/Circle.h"
#include "Classes/Objects/TypeBall.h"
#include "Classes/Objects/b2Sprite.h"
#include "engine/actions/Action.h"

// A ball in any role: a cell of the field, a falling ball, a guide dot, the next ball, a carrier's load. Balls are made
// once and only ever redrawn as another kind.
class Ball : public b2Sprite {
public:
    static constexpr float kScale = 0.5f;  // the pictures are drawn at twice the size of a cell

    Ball(ScreenGameplay* game, bool withBody);

    // `withBody` makes a map ball: it has a body, switched off, in the map-ball world.
    static Ball* create(ScreenGameplay* game, bool withBody);
    // Builds the loops and spins; needed before a ball of kind kBall_SpecialStar to kBall_Tornado is drawn.
    static void createAction();
    // The ball's own picture for a kind, without its under and above pictures.
    static const std::string& frameNameOf(TYPEBALL kind);
    // A plain colour with its three pictures in one, for a ball that is thrown, swapped or swallowed.
    static const std::string& flyingFrameNameOf(TYPEBALL color);

    TYPEBALL getType() const { return type; }
    void setType(TYPEBALL value) { type = value; }
    bool isEmpty() const { return type == kBall_None; }
    bool isFrozen() const { return freeze->isVisible(); }
    engine::Sprite* getFreeze() const { return freeze; }
    void setFreeze(engine::Sprite* value) { freeze = value; }
    // The glow of an immortal or make-same-colour map ball, or the BabyDragon of an animal ball; else null.
    engine::Node* getObjectOfBall() const { return objectOfBall; }
    void setObjectOfBall(engine::Node* value) { objectOfBall = value; }
    // These two follow the ball, but are no children of it: its owner adds them below and above the field.
    engine::Sprite* getBallUnder() const { return ballUnder; }
    void setBallUnder(engine::Sprite* value) { ballUnder = value; }
    engine::Sprite* getBallAbove() const { return ballAbove; }
    void setBallAbove(engine::Sprite* value) { ballAbove = value; }
    b2Joint* getMotorJoint() const { return motorJoint; }
    void setMotorJoint(b2Joint* value) { motorJoint = value; }

    // Redraws the ball, and cancels a pop or a colour change that was still to come. The body is left as it is.
    virtual void initBall(TYPEBALL kind, bool frozen);
    // Gives a ball without a body the body of a falling ball, switched off.
    void initBallPhysical();
    // Ties a map ball to the place where it now stands.
    void initBallMotorJoint();
    void runAnimationIce(engine::Node* iceSprite);

    // These act on the ball together with its under and above sprites.
    void visible(bool shown);
    void scaleAll(float scale);
    void addAllTo(engine::Node* parent, int z = 0);
    void setSpritePosition(engine::Vec2 position) override;
    void update(float dt) override;

    Circle getBoundingCircle() const;
    Circle getBoundingCircle(float radius) const { return {position(), radius}; }

    // Bursts at once, as its kind does. Without score a plain colour shows no points and a rock breaks outright.
    void explosion(bool withScore);
    // Empties the cell now and pops after the delay. The falling check follows the last such pop: directly, or through
    // ScreenGameplay::runCheckFallingBalls() when a redraw cancelled it.
    void explosion(float delay);
    bool isAboutToPop() const { return popRound == _burstRound; }
    // Turns a plain colour into _typeBallMakeSameColor.
    void changeColor(float delay);
    void destroyIce();
    void effectLight();
    // Forgets the pops to come and the transparent flag. A level's reset calls this before it redraws any ball.
    static void resetBursts();

    static TYPEBALL _typeBallMakeSameColor;
    static int _numberSameBall;  // delayed pops still to come
    static bool _haveBallTransparentExplosion;

private:
    static constexpr int kNoPop = -1;

    static const engine::Action* loopOf(TYPEBALL kind);

    std::array<engine::Node*, 3> layers() { return {ballUnder, this, ballAbove}; }
    void gatherCompanions();
    engine::Node* createOverlay() const;
    void showIce(bool frozen);
    void createRoundBody(b2World& world, float radius, b2FixtureDef fixture);

    bool leavePopCount();
    void ballPopularExplosion();
    void ballRockExplosion();
    void changeColorEffectStep();
    void changeColorApplyStep();

    static engine::Handle<engine::Action> _animFreeze, _animBallSpecialStar, _animBallExploreRow, _animBallBomb,
        _animBallChangeColor, _animBallPowerShoot, _rotationTornado, _rotationTornadoUnder;
    static int _burstRound;  // rises at every reset, so that a pop from before it no longer counts

    bool hasPhysics;
    TYPEBALL type = kBall_None;
    engine::Sprite* freeze;
    engine::Handle<engine::Node> objectOfBall;
    engine::Handle<engine::Sprite> ballUnder, ballAbove;
    b2Joint* motorJoint = nullptr;
    int popRound = kNoPop;
};
