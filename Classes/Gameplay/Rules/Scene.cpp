// The one gameplay layer: how it is built, entered and stepped.

#include "Classes/Core/DataAds.h"
#include "Classes/Core/SimpleAudioEngineCustom.h"
#include "Classes/Effects/LayerObjectsAboveMapBall.h"
#include "Classes/Effects/LayerObjectsUnderMapBall.h"
#include "Classes/Effects/ManagerEffects.h"
#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Gameplay/Rules/GLESDebugDraw.h"
#include "Classes/Gameplay/Rules/MyContactListener.h"

using namespace engine;

// The single scene, made by the first call of create and kept for later levels. The shut-down hook
// lets go of it while the program is still in order.
Handle<ScreenGameplay> ScreenGameplay::_instance;

// winSize is set before the body runs because the walls and the map are measured from it. The
// screen comes first, then the worlds, then the objects that use them. The observers capture this,
// so their subscriptions are held by the scene itself.
ScreenGameplay::ScreenGameplay() : winSize(stage().size()) {
    DataEndless::getInstance();
    logLine("ScreenWidth: %f", winSize.width);
    logLine("ScreenHeight: %f", winSize.height);
    createScreen();
    initPhysical();
    createObjects();
    createActions();
    setKeysEnabled(true);
    setTouchEnabled(true);
    subscriptions = {observe("GameplayIncreaseGold", [this] { increaseGold(); }),
                     observe("GameplayOnAdsLoaded", [this] { onAdsLoaded(nullptr); }),
                     observe("GameplayShowBoardResult", [this] { showResult(); })};
}

// Defined here and not in the class because the unique_ptr members need the complete listener and
// drawer types, which this file includes.
ScreenGameplay::~ScreenGameplay() = default;

// Just the first call builds a scene; each call loads its level into the same one. The returned
// pointer thus refers to the scene that earlier calls returned.
ScreenGameplay* ScreenGameplay::create(int level, int levelsCompleted, int endlessMap) {
    if (!_instance) {
        _instance = make<ScreenGameplay>();
        atShutDown([] { _instance = nullptr; });
    }
    ScreenGameplay* layer = _instance;
    layer->setLevelsCompleted(levelsCompleted);
    layer->loadLevel(level, endlessMap);
    layer->scheduleUpdate();
    layer->schedule("updateTime", 1, [layer](float dt) { layer->updateTime(dt); });
    return layer;
}

Scene* ScreenGameplay::scene(int level, int levelsCompleted, int endlessMap) {
    return Scene::around(create(level, levelsCompleted, endlessMap));
}

void ScreenGameplay::onEnter() {
    DataAds::getInstance()->setCurrentScene(kSceneGameplay);
    logLine("SCENEGAME::kSceneGameplay");
}

// Balls, shot and map move first, and collisions are then checked at the new positions. Outside
// play only the following of the map and the audio clock go on.
void ScreenGameplay::update(float dt) {
    if (gameState == kState_Playing) {
        stepFallingBalls(dt);
        readyBall->update(dt);
        stepWobble(dt);
        if (isEndless()) stepEndless(dt);
        checkCollision(dt);
    }
    followMap();
    SimpleAudioEngineCustom::getInstance()->updateTime(dt);
}

// These layers aren't children of the map, so their position is copied from it each frame, after
// the map has moved.
void ScreenGameplay::followMap() {
    const std::array<Node*, 3> layers{layerUnderMapBall, layerAboveMapBall, ManagerEffects::getInstance()};
    for (Node* layer : layers) layer->setPosition(containMapBall->position());
}

void ScreenGameplay::checkCollision(float dt) {
    // The field may have reached the line in this very step.
    if (gameState != kState_Playing) return;
    if (readyBall->isFlying()) flyShot(dt);
    scoreBallsInHoles();
    sweepImpactProxy(dt);
}
