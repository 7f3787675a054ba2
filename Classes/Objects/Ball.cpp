/*
 * Draws a ball as any kind and keeps its loose parts together. initBall() is the centre: it
 * settles a pending pop, clears the old spin and overlay, looks up the new pictures in one table
 * and starts the loop that belongs to the kind. The loops are clones of shared static actions, so
 * createAction() has to run first. Moving the ball, by setSpritePosition() or update(), ends in
 * gatherCompanions(), because the under and above sprites and the overlay are not its children.
 */
#include "Classes/Objects/Ball.h"

#include <cstdlib>

#include "Classes/Core/BoardConstants.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Effects/Animations.h"
#include "Classes/Effects/LayerObjectsAboveMapBall.h"
#include "Classes/Effects/LayerObjectsUnderMapBall.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "engine/base/Lifetime.h"

using namespace engine;

namespace {

constexpr const char* kBlank = "blank.png";
// Used both when the hatchling is made and when it follows the ball. The two places must agree, or
// it would jump on the first update.
constexpr Vec2 kHatchlingOffset{0, 20};

// A picture that a kind lacks stays blank, so setting it wipes what the previous kind showed
// there.
struct Pictures {
    std::string ball = kBlank, under = kBlank, above = kBlank, flying = kBlank;
};

Pictures single(const std::string& stem) { return {.ball = stem + ".png"}; }

Pictures layered(const std::string& stem) { return {stem + ".png", stem + "_under.png", stem + "_above.png"}; }

// Adds the one-piece picture that flyingFrameNameOf() returns: "ball_red" gives ball_red.png,
// ball_red_under.png, ball_red_above.png and ball_red_tornado.png.
Pictures plain(const std::string& stem) {
    Pictures pictures = layered(stem);
    pictures.flying = stem + "_tornado.png";
    return pictures;
}

Pictures dragonPart(const std::string& part) {
    return {.ball = "ball_transparent_" + part + ".png", .above = "ball_transparent_effect.png"};
}

// The kind is the index, so a new kind needs its entry at the same place as in the enum. Too few
// entries still compile and leave the last kinds blank.
const Pictures& picturesOf(TYPEBALL kind) {
    // In the order of TYPEBALL.
    static const std::array<Pictures, kBallKindCount> table{
        Pictures{},
        plain("ball_red"),
        plain("ball_yellow"),
        plain("ball_purple"),
        plain("ball_green"),
        plain("ball_blue"),
        layered("ball_black"),
        layered("ball_immortal"),
        layered("ball_x2"),
        layered("ball_x4"),
        layered("ball_x8"),
        layered("ball_makesamecolor"),
        single("ball_rock_normal"),
        single("ball_rock_break"),
        layered("ball_transparent"),
        Pictures{},  // the unseen link
        single("ball_specicalstar_0"),
        single("ball_explorerow_0"),
        single("ball_bomb_0"),
        single("ball_changecolor_0"),
        single("ball_powershoot_0"),
        layered("ball_tornado"),
        dragonPart("nail"),
        dragonPart("head"),
        dragonPart("heart"),
        dragonPart("tail"),
        dragonPart("wing"),
        single("ball_animal"),
        Pictures{},  // ice is only ever seen around another ball
        single("ball_hammer"),
    };
    // A kind outside 0 to kBallKindCount - 1 gets the pictures of kBall_None instead of a read
    // past the array.
    return table[kind >= 0 && kind < kBallKindCount ? kind : kBall_None];
}

b2FixtureDef material(float density, float friction, float restitution) {
    b2FixtureDef fixture;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    return fixture;
}

}  // namespace

Handle<Action> Ball::_animFreeze, Ball::_animBallSpecialStar, Ball::_animBallExploreRow, Ball::_animBallBomb,
    Ball::_animBallChangeColor, Ball::_animBallPowerShoot, Ball::_rotationTornado, Ball::_rotationTornadoUnder;

Ball::Ball(ScreenGameplay* game, bool withBody)
    : b2Sprite(game, kTagBallBody),
      hasPhysics(withBody),
      freeze(addChild(make<Sprite>("ball_ice_00.png"))),
      ballUnder(make<Sprite>(kBlank)),
      ballAbove(make<Sprite>(kBlank)) {
    setFrame(kBlank);
    // Offsets inside the ball shrink with it: at kScale 0.5, 2 * _gRadiusBall shows as one radius.
    freeze->setPosition({2 * _gRadiusBall, 2 * _gRadiusBall});
    freeze->setVisible(false);
    scaleAll(kScale);
    if (withBody) createRoundBody(*game->getWorldContainer(), _gRadiusBall, material(5, 0, 0));
}

Ball* Ball::create(ScreenGameplay* game, bool withBody) { return make<Ball>(game, withBody); }

void Ball::createAction() {
    shareAction(_animFreeze, framesForever("ball_ice_0%i.png", 7, 1.0f / 7));
    shareAction(_animBallSpecialStar, framesForever("ball_specicalstar_%i.png", 6, 0.15f));
    shareAction(_animBallExploreRow, framesForever("ball_explorerow_%i.png", 9, 0.15f));
    shareAction(_animBallBomb, framesForever("ball_bomb_%i.png", 6, 0.15f));
    shareAction(_animBallChangeColor, framesForever("ball_changecolor_%i.png", 11, 0.1f));
    shareAction(_animBallPowerShoot, framesForever("ball_powershoot_%i.png", 8, 0.1f));
    shareAction(_rotationTornado, act::forever(act::rotateBy(1.6f, 360)));
    // One turn in 0.8 seconds, twice as fast as the ball's own 1.6. The under sprite is no child
    // of the ball, so the two spins do not add up.
    shareAction(_rotationTornadoUnder, act::forever(act::rotateBy(0.8f, 360)));
    atShutDown(resetBursts);
}

const std::string& Ball::frameNameOf(TYPEBALL kind) { return picturesOf(kind).ball; }

// Gives the blank picture for a kind that is not a plain colour.
const std::string& Ball::flyingFrameNameOf(TYPEBALL color) { return picturesOf(color).flying; }

void Ball::initBall(TYPEBALL kind, bool frozen) {
    // The redraw kills a pop that was still waiting. If that was the last one counted, the falling
    // check it would have made is asked for here. ballPopularExplosion() leaves the count before
    // it redraws, so it does not ask twice.
    if (leavePopCount()) game->runCheckFallingBalls();
    type = kind;
    // A tornado turns both sprites, so both must be stopped and set upright before the next kind
    // is drawn. Stopping this sprite also ends a delayed pop or colour change.
    for (Sprite* spinning : {static_cast<Sprite*>(this), ballUnder.get()}) {
        spinning->stopAllActions();
        spinning->setRotation(0);
    }
    if (objectOfBall) std::exchange(objectOfBall, nullptr)->removeFromParent();

    const Pictures& pictures = picturesOf(kind);
    setFrame(pictures.ball);
    ballUnder->setFrame(pictures.under);
    ballAbove->setFrame(pictures.above);
    // The constructor alone sets hasPhysics, so a falling ball that got its body from
    // initBallPhysical() has no overlay either. The call reads type, which must already be the new
    // kind.
    if (hasPhysics) objectOfBall = createOverlay();
    // A clone for each ball lets many balls play the same loop at once.
    if (const Action* loop = loopOf(kind)) run(loop->clone());
    if (kind == kBall_Tornado) ballUnder->run(_rotationTornadoUnder->clone());
    showIce(frozen && !isEmpty());
}

// The overlay is placed in a layer shared by the whole field, not inside the ball. That is why
// initBall() has to remove it and gatherCompanions() has to move it.
Node* Ball::createOverlay() const {
    switch (type) {
        case kBall_Immortal:
            return LayerObjectsAboveMapBall::getInstance()->createObjectAboveBallImmortal(position());
        case kBall_MakeSameColor:
            return LayerObjectsAboveMapBall::getInstance()->createObjectAboveBallMakeSameColor(position());
        case kBall_Animal:
            return LayerObjectsUnderMapBall::getInstance()->createObejctUnderBallAnimal(position() + kHatchlingOffset);
        default:
            return nullptr;
    }
}

const Action* Ball::loopOf(TYPEBALL kind) {
    switch (kind) {
        case kBall_SpecialStar:
            return _animBallSpecialStar;
        case kBall_ExploreRow:
            return _animBallExploreRow;
        case kBall_Bomb:
            return _animBallBomb;
        case kBall_ChangeColor:
            return _animBallChangeColor;
        case kBall_PowerShoot:
            return _animBallPowerShoot;
        case kBall_Tornado:
            return _rotationTornado;
        default:
            return nullptr;
    }
}

// The sprite's visibility is the frozen state itself, since isFrozen() reads it. Hiding the ice
// therefore thaws the ball.
void Ball::showIce(bool frozen) {
    freeze->stopAllActions();
    freeze->setVisible(frozen);
    // Neighbours glitter at different moments.
    if (frozen) freeze->run(act::after((lrand48() % 4) * 0.25f, [this] { runAnimationIce(freeze); }));
}

void Ball::runAnimationIce(Node* iceSprite) { iceSprite->run(_animFreeze->clone()); }

// Box2D measures in metres, hence the division by kPtmRatio. The shape is a local whose address
// goes into the fixture, which is enough because Box2D copies it when the fixture is made. The
// body starts disabled and takes no part in the simulation until it is switched on.
void Ball::createRoundBody(b2World& world, float radius, b2FixtureDef fixture) {
    b2CircleShape circle;
    circle.m_radius = radius / kPtmRatio;
    fixture.shape = &circle;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.enabled = false;
    createBody(world, definition, fixture);
}

// A hair smaller than a map ball, so that neighbours which drop together do not start out jammed.
void Ball::initBallPhysical() { createRoundBody(*game->getWorld(), _gRadiusBall - 0.5f, material(4, 0.4f, 0.8f)); }

// Initialize() takes the target offset from where the two bodies are now, so call this again after
// placing the ball elsewhere. The old joint goes first, or it would keep pulling towards the old
// place. Limited force and a correction factor below 1 let a pushed ball give way and drift back.
// The ball needs its body by then.
void Ball::initBallMotorJoint() {
    b2World* world = game->getWorldContainer();
    if (motorJoint) world->DestroyJoint(motorJoint);
    b2MotorJointDef joint;
    joint.Initialize(game->getGroundBodyContainer(), body);
    joint.maxForce = 4000;
    joint.maxTorque = 500;
    joint.correctionFactor = 0.4f;
    motorJoint = world->CreateJoint(&joint);
}

// The ice follows as a child of the ball, but the overlay is not among layers() and keeps its own
// visibility.
void Ball::visible(bool shown) {
    for (Node* picture : layers()) picture->setVisible(shown);
}

void Ball::scaleAll(float scale) {
    for (Node* picture : layers()) picture->setScale(scale);
}

void Ball::addAllTo(Node* parent, int z) {
    for (Node* picture : layers()) parent->addChild(picture, z);
}

void Ball::setSpritePosition(Vec2 position) {
    // The ball has to move first, because the companions copy its position().
    b2Sprite::setSpritePosition(position);
    gatherCompanions();
}

void Ball::update(float dt) {
    // A tornado skips the base update and is turned by _rotationTornado, but its companions still
    // follow it.
    if (type != kBall_Tornado) b2Sprite::update(dt);
    gatherCompanions();
}

// The overlay comes along too, so that a hatchling stays inside its bubble while the field wobbles.
void Ball::gatherCompanions() {
    ballUnder->setPosition(position());
    ballAbove->setPosition(position());
    if (objectOfBall) objectOfBall->setPosition(position() + (type == kBall_Animal ? kHatchlingOffset : Vec2{}));
}

Circle Ball::getBoundingCircle() const { return getBoundingCircle(_gRadiusBall); }
