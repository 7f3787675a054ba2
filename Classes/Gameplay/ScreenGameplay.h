#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Core/PointInArray.h"
#include "Classes/Gameplay/VariableUtility.h"
#include "Classes/Objects/BoardTypes.h"
#include "engine/base/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"

class b2Body;
class b2World;

namespace engine {
class Armature;
class BatchNode;
class Button;
class Label;
class Menu;
class Particles;
class ProgressBar;
class Sprite;
enum class MovementEvent;
}  // namespace engine

class b2Sprite;
class BabyDragonCarrayBall;
class Ball;
class Bat;
class ContainMapBall;
class GLESDebugDraw;
class Hammer;
class Hole;
class LayerObjectsAboveMapBall;
class LayerObjectsUnderMapBall;
class MainCharacter;
class MyContactListener;
class Plume;
class PowerShoot;
class ReadyBall;
class ScoreOnHole;
class Tool;

enum GAMEPLAY_STATE : int {
    kState_Intro,    // the mission banner, and level 1's first tap
    kState_Playing,  // the only state in which the board moves
    kState_Board,    // a board is open, or the swap tutorial waits
    kState_OutOfBubble,
    kState_GameOver,
    kState_GameWin,
};

enum MISSION : int {
    kMission_Endless,
    kMission_ClearOnTop,
    kMission_Dragon,
    kMission_RequiredScore,
    kMission_RescueAnimal,
    kMission_Timer,
};

// The board that opened the gold board.
enum TYPEBOARDBUYGOLD : int { kBuyGoldFrom_BuyBall, kBuyGoldFrom_BuyLife, kBuyGoldFrom_OutOfBubble };

// A map ball and its cell: x is the row, y the column.
struct BindingBall {
    Ball* ball;
    engine::Vec2 cell;

    bool operator==(const BindingBall&) const = default;
};

// A falling ball that touches a hole.
struct MyDestroyb2Sprite {
    b2Sprite* sprite;
    b2Sprite* hole;

    bool operator==(const MyDestroyb2Sprite&) const = default;
};

// The layer on which every level and every endless run is played. It is built once and kept; a level start only puts
// its contents back. Its methods stand in Rules/ and Flow/, one file a topic.
class ScreenGameplay : public engine::Layer {
public:
    static constexpr int kRows = 60;
    static constexpr int kColumns = 11;
    static constexpr int kBlockRows = kRows / 2;
    static constexpr int kFallingPoolSize = 99;

    // Level 0 is an endless run on the background `endlessMap`. Both throw DataError for a damaged level file.
    static ScreenGameplay* create(int level, int levelsCompleted, int endlessMap);
    static engine::Scene* scene(int level, int levelsCompleted, int endlessMap);

    ScreenGameplay();
    ~ScreenGameplay() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onKeyReleased(int code) override;

    engine::BatchNode* getGameBatchNode() const { return gameBatchNode; }
    b2World* getWorld() const { return world.get(); }
    void setWorld(b2World* owned);
    b2World* getWorldContainer() const { return worldContainer.get(); }
    void setWorldContainer(b2World* owned);
    b2Body* getGroundBodyContainer() const { return groundBodyContainer; }
    void setGroundBodyContainer(b2Body* body) { groundBodyContainer = body; }
    int getLevelsCompleted() const { return levelsCompleted; }
    void setLevelsCompleted(int highest) { levelsCompleted = highest; }
    MISSION getTypeMission() const { return typeMission; }
    void setTypeMission(MISSION mission) { typeMission = mission; }
    std::vector<BindingBall> getSameBall() const { return sameBall; }
    void setSameBall(std::vector<BindingBall> group) { sameBall = std::move(group); }
    bool getExplosionSameBalls() const { return explosionSameBalls; }
    void setExplosionSameBalls(bool popping) { explosionSameBalls = popping; }
    VariableUtility getVariableUtility() const { return variableUtility; }
    void setVariableUtility(VariableUtility record) { variableUtility = record; }
    VariableUtilityEndless getVariableUtilityEndless() const { return variableUtilityEndless; }
    void setVariableUtilityEndless(VariableUtilityEndless record) { variableUtilityEndless = std::move(record); }
    engine::Node* getLayerEffectGlobal() const { return layerEffectGlobal; }
    void setLayerEffectGlobal(engine::Node* layer) { layerEffectGlobal = layer; }

    // What the board's objects and effects call.
    void checkFallingBalls();
    void runCheckFallingBalls();  // at the next step, and once however often it is asked for
    void showEffectScoreOnBall(Ball* ball);
    void electricDone(int row);
    void bombExplosionDone();
    void ballPowerShootExplosion();
    void powerShootExplosionDone();
    void powerShoot();
    void changeEffectReadyBall(TYPEBALL kind);
    void throwPrepareBallToReadyBallDone();
    void swapBallDone();
    void playEffectPlume(engine::Vec2 position);
    void effectPlumeFlyDone();
    void effecCollectBabyDragonDone();
    void implementClearOnTop();
    void batCarrayBallSuccessful(TYPEBALL kind);
    void playEffectbabyDragonCarryBallFail(TYPEBALL kind, engine::Vec2 from);
    void babyDragonCarryBallFail(TYPEBALL kind);
    void showButtonBuyToolBall(TYPETOOL type);
    float caculateLenghtLineBall(engine::Sprite*) { return 0; }

    // Left, up-left, up-right, right, down-right, down-left; (-1, -1) stands for a cell off the board.
    static std::array<PointInArray, 6> getSixBallAround(int row, int column);

private:
    friend struct GameplayAccess;  // the tests' view of the scene

    template <class T, int rows>
    using Grid = std::array<std::array<T, kColumns>, rows>;

    static engine::Handle<ScreenGameplay> _instance;

    // Physics. The worlds come after what they report to, so that they go first.
    std::unique_ptr<GLESDebugDraw> debugDraw;
    std::unique_ptr<MyContactListener> contactListener, contactListenerContainer;
    std::unique_ptr<b2World> world;           // with gravity, for falling balls
    std::unique_ptr<b2World> worldContainer;  // without, for the wobble of the map
    b2Body *groundBody = nullptr, *groundBodyContainer = nullptr;
    Ball* impactProxyBall = nullptr;
    std::vector<Ball*> wobbleBalls;

    // The field.
    engine::Sprite* spriteBackground = nullptr;
    engine::BatchNode* gameBatchNode = nullptr;
    ContainMapBall* containMapBall = nullptr;
    LayerObjectsUnderMapBall* layerUnderMapBall = nullptr;
    LayerObjectsAboveMapBall* layerAboveMapBall = nullptr;
    engine::Node* layerEffectGlobal = nullptr;
    float mapHeight = 0;
    float mapBaseY = 0;              // where the container stands when row 0 is at the top of the board
    Grid<Ball*, kRows> arrayBall{};  // every cell holds a ball, of kind 0 when the cell is empty
    Grid<Ball*, kBlockRows> poolMapBallA{}, poolMapBallB{};
    std::array<Ball*, kFallingPoolSize> poolBallFalling{};
    int poolCursor = 0;
    std::vector<Ball*> supportVisited;
    std::vector<BindingBall> sameBall;
    bool explosionSameBalls = false;
    std::array<Plume*, kColumns> arrayPlume{};
    std::array<Hole*, 5> arrayHole{};
    engine::Node* nodeHoles = nullptr;
    ScoreOnHole* scoreOnHole = nullptr;
    Bat* bat = nullptr;
    BabyDragonCarrayBall* babyDragonCarrayBall = nullptr;
    engine::Armature* armatureLineDead = nullptr;

    // The shooter and the aiming guide.
    MainCharacter* mainCharacter = nullptr;
    ReadyBall* readyBall = nullptr;
    Ball* prepareBall = nullptr;
    engine::Sprite* gunBase = nullptr;
    engine::Armature *armatureGun = nullptr, *armatureReadyBallEffect = nullptr;
    engine::Armature *armatureChangeBall = nullptr, *armatureRemainBall = nullptr;
    engine::Label* labelRemainBall = nullptr;
    PowerShoot* powerShootBar = nullptr;
    engine::Sprite* aimNode = nullptr;  // visible while the player aims
    std::array<Ball*, 20> arrayGuideBall{};
    engine::Sprite* smallLineNode = nullptr;
    std::array<Ball*, 2> arraySmallLineBall{};

    // The tools.
    engine::Node* nodeBottomBar = nullptr;
    std::array<Tool*, 5> arrayTool{};  // in the order of TYPETOOL
    Tool *toolHammer = nullptr, *toolSpecialStar = nullptr, *toolExploreRow = nullptr, *toolBomb = nullptr,
         *toolChangeColor = nullptr;
    Hammer* hammer = nullptr;

    // The top bar and the multiplier.
    engine::Label* labelScore = nullptr;
    engine::Sprite* scoreBar = nullptr;
    engine::ProgressBar* scoreBarProgress = nullptr;
    engine::Sprite *starMarker1 = nullptr, *starMarker2 = nullptr, *starMarker3 = nullptr;
    engine::Node *topBarClearOnTop = nullptr, *topBarDragon = nullptr, *topBarRequiredScore = nullptr,
                 *topBarRescueAnimal = nullptr, *topBarTimer = nullptr;
    engine::Node* multiplierTimeBar = nullptr;
    engine::Armature *armatureMultiplierEffect = nullptr, *armatureMultiplierText = nullptr;
    engine::Particles* particleMultiplier = nullptr;
    engine::Sprite* overlayMultiplier = nullptr;

    // The banner, the tutorials and the finish.
    engine::Armature* armatureTaskboard = nullptr;
    engine::Sprite *tutorialLine = nullptr, *tutorialHand = nullptr;
    engine::Sprite *boardTutorial = nullptr, *boardTutorialMission = nullptr;
    engine::Sprite *spriteClearOnTop = nullptr, *spriteDragonFly = nullptr;
    std::array<engine::Sprite*, 5> arrayDragonPartSprite{};
    int dragonPartCursor = 0;

    // The boards and their menus.
    engine::Sprite *overlayBoard = nullptr, *goldCounterBoard = nullptr;
    engine::Sprite *boardPause = nullptr, *boardGameOver = nullptr, *boardGameWin = nullptr, *boardQuitLevel = nullptr,
                   *boardBuyBall = nullptr, *boardBuyGold = nullptr, *boardBuyLife = nullptr,
                   *boardBuySuccessful = nullptr, *boardNoInternet = nullptr, *boardOutOfBubble = nullptr;
    engine::Menu *menuHud = nullptr, *menuTutorial = nullptr, *menuPause = nullptr, *menuGameOver = nullptr,
                 *menuGameWin = nullptr, *menuQuitLevel = nullptr, *menuBuyBall = nullptr, *menuBuyGold = nullptr,
                 *menuBuyLife = nullptr, *menuBuySuccessful = nullptr, *menuNoInternet = nullptr,
                 *menuOutOfBubble = nullptr;
    engine::Button *itemSound = nullptr, *itemMusic = nullptr;
    engine::Vec2 posStarWin1, posStarWin2, posStarWin3;
    int buySuccessfulFrom = 0, noInternetFrom = 0;
    TYPEBOARDBUYGOLD buyGoldFrom = kBuyGoldFrom_BuyBall;
    bool resultIsWin = false;

    // The kept actions.
    engine::Handle<engine::Action> actionCheckFallingBalls, actionWaitGameOver, actionWaitGameWin, actionWaitFallDone;
    engine::Handle<engine::Action> actionClearOnTop, actionDragonFly, actionMissionBanner;
    engine::Handle<engine::Action> boardPopIn, buttonJelly, actionUnlockGoldList, actionTimerPulse;
    std::vector<engine::Subscription> subscriptions;

    // The level, as its file gives it.
    int level = 0;  // 0 in endless play
    int levelsCompleted = 0;
    MISSION typeMission = kMission_Endless;
    Grid<int, kRows> arrayTileGid{};
    int maxScore = 0, numberAnimal = 0, numberRows = 0, numberBallShoot = 0, timer = 0;
    int levelPosAppearStart = 0, levelPosAppearEnd = 0;

    // The attempt.
    GAMEPLAY_STATE gameState = kState_Playing;
    engine::Size winSize;
    int gold = 0, life = 0;                    // copies of the player's record
    int posAppearStart = 0, posAppearEnd = 0;  // the rows in play; the end is exclusive
    int score = 0;
    int numberHit = 0;  // scoring shots in a row
    TYPE_SCORE scoreMultiplier = kScore_Normal;
    unsigned multiplierSoundId = 0;
    int numberRemainBall = 0, timeRemain = 0;
    int dragonPartsFreed = 0, dragonPartsFlying = 0, animalsRescued = 0;
    bool requiredScoreReached = false;
    int toolChosen = 0;                     // a TYPETOOL, or 0
    TYPEBALL typeBallSaved = kBall_None;    // the colour that a tool ball stands in for
    TYPEBALL typeBallRestore = kBall_None;  // the colour that a power shot stands in for
    std::vector<TYPEBALL> colorList;        // what the shooter may deal; never empty
    VariableUtility variableUtility;
    VariableUtilityEndless variableUtilityEndless;

    // ---- Rules/ ----

    // Building and starting
    void initPhysical();
    void createObjects();
    void loadLevel(int levelNumber, int endlessMap);
    void resetLevel();
    void clearLayer();

    // Time
    void updateTime(float dt);
    void setTimeRemain(int seconds);  // with its label

    // Shooter
    void setRemainBall(int shots);  // with its label
    TYPEBALL randomListedColor() const;

    // Scoring
    void increaseScore(int points, bool countsHit);
    int starsEarned() const;
    void turnOffDoubleFourEightTimeScore();
    void animationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);

    // Deciding
    void allBallFallDoneGameOver();
    void allBallFallDoneGameWin();
    void allBallFallDone();

    // Finish
    void animationDragonFlyDone(engine::Node* node);
    void animationClearOnTopDone();
    // The last step of a continue: when the mission is already fulfilled, its shots are fired as bonus shots and the
    // result is decided again. Otherwise it does nothing.
    void resumeFinishAfterContinue();

    // ---- Flow/ ----

    // The frame
    void createScreen();
    void createBackdrop();
    void createShooterStand();
    void createShooter();
    void createMapLayers();
    void createCurtains();
    void createTopBar();
    void createBottomBar();
    void createHudMenu();
    void createActions();

    // Opening and closing boards
    void createBoards();
    engine::Armature* addAnnouncement(const std::string& name, engine::Vec2 fraction, float scale, int z);
    void stopPlay(GAMEPLAY_STATE state);  // dims the field and turns the HUD off
    void returnToPlay(engine::Node* board);
    void popIn(engine::Sprite* board, engine::Action* entrance = nullptr);
    // With the banner and the tutorials; the gold counter slides out. The dim and the state stay as they are.
    void closeAllBoards();

    // The banner and the tutorials
    void createTutorials();
    void actMissionDone(engine::Node* banner);
    void selectItemBoardTutorial(engine::Node* sender);
    void demonstrateAiming();  // closes level 1's picture and starts play
    void actionTutorialHandRotateDone();
    void closeIntro();

    // Pause
    void createBoardPause();
    void pause(engine::Node* sender);
    void close(engine::Node* sender);
    void music(engine::Node* sender);
    void sound(engine::Node* sender);
    void pauseGame();
    void resumeGame();
    void freezeCarriers(bool frozen);
    void showSwitches();
    // Each is silent while its switch is off.
    void playMissionMusic();
    void playMultiplierSound();

    // Retry and home
    void createBoardQuitLevel();
    void retry(engine::Node* sender);
    void home(engine::Node* sender);
    void selectItemBoardQuitLevel(engine::Node* sender);
    int livesToRestart() const;
    void restart();
    void leaveForMap(bool showNextMission, float fadeSeconds);

    // Results
    bool hasResult() const;
    void showResult();
    void openResult(engine::Sprite* board, engine::Action* afterPopIn);
    void createBoardGameOver();
    void showAdsBeforeGameOver();
    void gameOver();
    void layOutGameOver();
    void recordBestScore();
    void highScore(engine::Node* sender);
    void createBoardGameWin();
    void showAdsBeforeGameWin();
    void gameWin();
    void recordWin(int stars);
    void showStarOnGameWin();
    void star1Action();
    void star2Action();
    void star3Action();
    void showStarOnGameWinDone();
    void shareFacebook(engine::Node* sender);
    void next(engine::Node* sender);

    // Lives
    enum { kBoughtTools, kBoughtLife };  // the values of buySuccessfulFrom
    void createBoardsBuyLife();
    void addLives(int change);
    void offerLife();
    engine::Menu* menuUnderBuyLife() const;
    void selectItemBoardBuyLife(engine::Node* sender);
    void selectItemBoardNotifyBuySuccessful(engine::Node* sender);

    // The continue
    void createBoardOutOfBubble();
    void outOfBubble();
    void selectItemBoardOutOfBubble(engine::Node* sender);
    void buyItemOnBoardOutOfBubble();

    // The tool shop
    void createBoardBuyBall();
    engine::Node* buyButtonOf(TYPETOOL type) const;
    void buyBall(engine::Node* sender);
    void selectItemBoardBuyBall(engine::Node* sender);
    void buyTool(TYPETOOL type, int number, int price);

    // Gold
    void createGoldCounter();
    void showGoldOnCounter();
    void slideGoldCounterIn(float seconds = 0.2f);
    void slideGoldCounterOut();
    void readPurse();  // the gold and the lives
    bool canAfford(int price);
    void spendGold(int price);
    void createBoardBuyGold();
    void createBoardNoInternet();
    void offerGold(TYPEBOARDBUYGOLD seller);
    void showBoardBuyGold(TYPEBOARDBUYGOLD from);
    void selectItemBoardBuyGold(engine::Node* sender);
    void selectItemBoardNoInternet(engine::Node* sender);
    void returnToSeller(engine::Node* board, TYPEBOARDBUYGOLD seller);

    // The reward video
    void selectedItemEvent(engine::ListView* list, engine::ListView::Selection event);
    void lockPurchaseDone();
    void onAdsLoading();
    void onAdsLoaded(engine::Object* unused);
    void increaseGold();
};
