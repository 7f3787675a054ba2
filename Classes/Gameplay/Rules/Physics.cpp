// The two worlds: one in which balls fall through the pegs, and one in which the map wobbles.

#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Gameplay/Rules/GLESDebugDraw.h"
#include "Classes/Gameplay/Rules/MyContactListener.h"
#include "Classes/Objects/BallTest.h"

using namespace engine;

namespace {

// Negative because y grows upwards; the map's world has no gravity at all.
constexpr float kGravity = -14;
constexpr int kSolverIterations = 10;
constexpr float kMapWallReach = 1600;

// What parts one hole from the next; x counts from the board's left edge.
struct Divider {
    float x, pegY, barY;
};
// Six dividers bound five holes. The gaps between them are 110, 100, 98, 100 and 110, the same as
// the widths in kHoles, so the two tables have to change together.
constexpr Divider kDividers[] = {{5, 150, 86},   {115, 147, 84}, {215, 145, 82},
                                 {313, 145, 82}, {413, 147, 84}, {523, 150, 86}};

// The sides, bottom and top are measured from origin, because the body stands there and its edges
// are local to it. A default body definition is static, so the walls don't move. The world owns
// the body, and the returned pointer is valid no longer than that world.
b2Body* addWalls(b2World& world, Vec2 origin, std::array<float, 2> sides, float bottom, float top) {
    b2BodyDef definition;
    definition.position = toMetres(origin);
    b2Body* ground = world.CreateBody(&definition);
    for (float x : sides) {
        b2EdgeShape wall;
        wall.SetTwoSided(toMetres({x, bottom}), toMetres({x, top}));
        ground->CreateFixture(&wall, 0);
    }
    return ground;
}

// Pegs get a higher z than bars. Both are hidden, so they act as obstacles without being drawn.
void addObstacle(ScreenGameplay* scene, bool peg, Vec2 position) {
    BallTest* obstacle = scene->addChild(BallTest::create(scene, peg), peg ? 21 : 20);
    obstacle->setSpritePosition(position);
    obstacle->setVisible(false);
}

}  // namespace

void ScreenGameplay::setWorld(b2World* owned) { world.reset(owned); }

void ScreenGameplay::setWorldContainer(b2World* owned) { worldContainer.reset(owned); }

// Each world keeps plain pointers to its listener, and the first also to its debug drawer. The
// scene owns these objects and must keep them alive for as long as the worlds use them.
void ScreenGameplay::initPhysical() {
    setWorld(new b2World({0, kGravity}));
    contactListener = std::make_unique<MyContactListener>();
    world->SetContactListener(contactListener.get());
    debugDraw = std::make_unique<GLESDebugDraw>(kPtmRatio);
    world->SetDebugDraw(debugDraw.get());
    // Just the two sides are closed: there is no floor, and the walls go on well above the
    // window's top edge.
    groundBody = addWalls(*world, {}, {_gMargin.x, winSize.width - _gMargin.x}, 0, 2 * winSize.height - _gMargin.y);
    for (const Divider& divider : kDividers) {
        addObstacle(this, true, {_gMargin.x + divider.x, divider.pegY});
        addObstacle(this, false, {_gMargin.x + divider.x, divider.barY});
    }

    setWorldContainer(new b2World({0, 0}));
    contactListenerContainer = std::make_unique<MyContactListener>();
    worldContainer->SetContactListener(contactListenerContainer.get());
    const float middle = winSize.width / 2;
    groundBodyContainer =
        addWalls(*worldContainer, {middle, 0}, {_gMargin.x, middle - _gMargin.x}, -kMapWallReach, kMapWallReach);
}

// The same count serves for both the velocity and the position iterations, 10 of each per step.
void ScreenGameplay::stepWorld(b2World& stepped, float dt) { stepped.Step(dt, kSolverIterations, kSolverIterations); }
