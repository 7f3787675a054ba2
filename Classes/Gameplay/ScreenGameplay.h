#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Classes/Core/Circle.h"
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
class Carrier;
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
    static constexpr int kStars = 3;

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
    Grid<bool, kRows> supportVisited{};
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
    engine::Sprite* overlayCoveredBoard = nullptr;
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

    using KindTest = bool (*)(TYPEBALL);
    using FoundCell = std::optional<PointInArray>;

    // Building and starting
    void initPhysical();
    void createObjects();
    void createCharacter();
    void createMap();
    void createHoles();
    void loadLevel(int levelNumber, int endlessMap);
    void readLevelFile(const std::string& file);
    void resetLevel();
    void resetScore();
    void resetTools();
    void clearLayer();
    void buildBoard();
    void scrollIn();
    void showMission();
    void resetShooter();
    void clearFlyingThings();

    // The grid
    bool isEndless() const { return typeMission == kMission_Endless; }
    Ball* ballAt(PointInArray cell) const { return arrayBall[cell.row][cell.column]; }
    engine::Vec2 cellPosition(PointInArray cell) const;  // in the map, as an attempt begins
    engine::Vec2 inWindow(const Ball* mapBall) const;
    engine::Vec2 inMap(engine::Vec2 windowPoint) const;
    float rowY(int row) const;    // in the window
    int firstRowInReach() const;  // of shots and blasts
    bool isRowEmpty(int row) const;
    void stackBlocks(const Grid<Ball*, kBlockRows>& upper, const Grid<Ball*, kBlockRows>& lower);
    // Both go through the cells that hold a ball, in reading order, and hand over the ball and its cell.
    template <class Test>
    FoundCell findBall(int firstRow, int endRow, Test test) const;
    template <class Visit>
    void forEachBall(int firstRow, int endRow, Visit visit) const;

    // Time
    static void stepWorld(b2World& stepped, float dt);
    void followMap();
    void checkCollision(float dt);
    void updateTime(float dt);
    void setTimeRemain(int seconds);  // with its label
    void tickMissionClock();
    void tickOpenBoard();

    // Touch, aim and tools
    bool takesMoves() const;
    bool isAboveShooter(engine::Vec2 point) const;
    void offerSwapTutorial();
    void endSwapTutorial();
    float angleTo(engine::Vec2 point) const;  // in radians, clockwise from straight up
    void aimAt(engine::Vec2 point);
    void showSmallLineBall1(float angle, bool leftWall);
    void showDotsUntil(std::span<Ball*> dots, const std::function<bool(engine::Vec2)>& isBlocked);
    bool touchesWindowBall(engine::Vec2 point) const;
    void hideAim();
    Tool* toolOf(TYPEBALL kind) const;  // null for a kind that is no tool's
    void touchTools(engine::Vec2 point);
    void putDownTools();  // and gives the shooter its colour back
    void spendTool(Tool* tool);
    void strikeWithHammer(engine::Vec2 point);

    // Shooter
    void setRemainBall(int shots);  // with its label
    void listAllColors();
    void dropColorsMissingAbove(int endRow);
    TYPEBALL randomListedColor() const;
    void checkTypeBallRemain();
    void checkTypeBallOnMap(TYPEBALL& kind);
    void replaceVanishedColors();
    TYPEBALL checkRandomSameBall();
    void shootBall(float vx, float vy);
    // After a special shot: the colour that it stood in for comes back, or else the next ball.
    void restoreShooter(TYPEBALL kept, bool keepColors = false);
    void startThrowPrepareBallToReadyBall(float duration);
    void startSwapBall();
    bool loadPowerShotIfDue();
    void stopEffectReadyBall();

    // Flight. Those that handle a hit or its absence return whether the flight is over.
    void flyShot(float dt);
    int wallTouched(const Circle& circle) const;  // -1 for the left, 1 for the right, 0 for neither
    void bounceOffWalls();
    FoundCell findTouched(engine::Vec2 point, int firstRow, int endRow, KindTest passes = nullptr) const;
    FoundCell findHit(KindTest passes = nullptr) const;
    FoundCell nearestFreeCell(std::span<const PointInArray> cells) const;
    FoundCell attachCellBeside(PointInArray hit) const;
    FoundCell attachCellAtCeiling() const;
    float ceilingY() const;
    bool isAtCeiling() const;
    bool isAboveMap() const;
    void checkCollisionBallPopularShoot(float dt);
    bool checkCollisionBallPopularWithBallBat() const;
    bool checkCollisionBallPopularWithBallBabyDragonCarry() const;
    bool strikeWithPlainShot(PointInArray hit, float dt);
    bool endsWithoutHit(float dt);
    void checkAfterIdleShot();
    void swallowShot(Ball* tornado);
    void tornadoAttractBallDone(engine::Node* tornado);
    void checkCollisionBallSpecialStarShoot(float dt);
    void checkCollisionBallExploreRowShoot(float dt);
    void checkCollisionBallBombShoot(float dt);
    void checkCollisionBallChangeColorShoot(float dt);
    void checkCollisionBallPowerShoot(float dt);
    bool pierce(PointInArray hit, int& killCount);
    bool hasPiercedTop() const;
    FoundCell popFlimsyBalls(PointInArray first);  // along its row; gives the solid ball behind them, if any
    void endToolShot(bool keepColors = false);

    // Landing. Those that act around a cell return whether they found anything to act on.
    void ballCollisionPopularBall(bool match, float dt, int row, int column);
    template <class Act>
    bool actOnNeighbours(PointInArray cell, KindTest applies, Act act);
    bool crackRocksAround(PointInArray cell);
    bool setOffTriggersAround(PointInArray cell);
    bool spreadColorAround(PointInArray cell);
    void destroyIceAroundBallAt(int row, int column);
    void stayInCell(PointInArray cell);
    void findSameBall(Ball* ball, TYPEBALL kind, int row, int column);
    void popGroup();
    void initActivedBallInMap(PointInArray cell, float dt);
    void stepWobble(float dt);
    void sweepImpactProxy(float dt);
    void endWobble();

    // Blasts. The counts are of plain balls, which alone score.
    void setOff(PointInArray trigger);
    int destroyBallAt(PointInArray cell);
    int blastAround(engine::Vec2 centre, float radii);
    void strikeRow(PointInArray cell);
    void ballCollisionBallChangeColor(int row, int column);
    void ballCollisionBallMakeSameColor(int row, int column);
    void ballCollisionBallExplosionRow(int row, int column);
    void ballCollisionBallBomb(int row, int column);

    // Falling
    int anchorRow() const;
    std::vector<PointInArray> findLooseBalls();
    void checkNoFallingBalls(Ball* ball, int row, int column, int anchor);
    void letGo(PointInArray cell);
    void praise(int ballsFreed);
    void growWindow();
    void shrinkWindow();
    engine::Action* scrollBack(int rows);  // moves the window now, and gives the move that the map has to make
    void launchFallingBall(TYPEBALL kind, bool frozen, engine::Vec2 from, engine::Vec2 impulse);
    void dropBall(Ball* mapBall);
    static void putAway(Ball* fallingBall);
    const Ball* firstFallingBall() const;
    void stepFallingBalls(float dt);
    void nudgeRestingBalls();
    void scoreBallsInHoles();
    void scoreBallInHole(Ball* ball, Hole* hole);

    // Scoring. Stars count from 0.
    int pointsPerPop() const;
    void scorePops(int count, bool countsHit);
    void increaseScore(int points, bool countsHit);
    engine::Node* starFill(int star) const;
    int scoreForStar(int star) const;
    int starsEarned() const;
    void earnNextStar();
    void countHit();
    void resetNumberHitToZero();
    void endStreak();
    engine::ProgressBar* multiplierFill() const;
    void doubleFourEightTimeScore(TYPE_SCORE multiplier);
    void announceMultiplier();
    void doubleFourEightTimeScoreDone();
    void tickMultiplier();
    void turnOffDoubleFourEightTimeScore();
    void animationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);

    // Mission items
    static void showMissionProgress(engine::Node* bar, const std::string& text);
    void showPlumeCount(int count);
    void showDragonPartCount();
    void showRescueCount();
    void showPlumes(bool withFlight);
    engine::Sprite* liftDragonPart(Ball* ball, float scale);
    engine::Action* flightToDragonIcon(float seconds);
    void strikeDragonPartFree(Ball* ball);
    void dropDragonPartFree(Ball* ball);
    void effectApartOfDragonDone(engine::Node* part);
    void rescueBabyDragon(Ball* ball);

    // Deciding
    void checkMission();
    void checkGameOver();
    bool isBursting() const;  // a pop, a blast or a falling check is still to come
    bool isShooterAtRest() const;
    bool isAtRest() const;
    void stopPolls();
    bool endPollIfAtRest();
    void allBallFallDoneGameOver();
    void allBallFallDoneGameWin();
    void allBallFallDone();

    // Finish
    bool beginFinish();  // false when this attempt has had its finish, or its result
    void animationDragonFlyDone(engine::Node* node);
    void slideMapToTop();
    void animationClearOnTopDone();
    void rotateGunAndShootRemainBall();
    void unloadSpecialBall();
    void checkShootRemainBall();
    void shootRemainBall(float dt);
    // The last step of a continue: when the mission is already fulfilled, its shots are fired as bonus shots and the
    // result is decided again. Otherwise it does nothing.
    void resumeFinishAfterContinue();

    // Endless play
    void stepEndless(float dt);
    float fieldBottomY() const;
    void checkToChangeNoticeOfLineEndless();
    void checkGameOverEndless();
    void followEndlessField();
    void drawEndlessTiles();
    void moveArrayBallOnTop();
    TYPEBALL randomTypeBallNormal() const;
    PointInArray randomPositionBallInMapBall(int from, int to, int& tries) const;
    void scatterBall(TYPEBALL kind, int from, int to);
    void generateBallNormalOnMap(TYPEBALL_NORMAL colour, int from, int to);
    void generateBallXOnMap(int from, int to);
    void generateBallSkillOnMap(int from, int to);
    void generateBallObjectOnMap(int from, int to);
    void checkScoreEndless();
    void tickCarriers(float dt);
    void launchCarrier(Carrier* carrier, TYPEBALL kind, float speed);
    void scheduleBatFly(float dt);
    void scheduleBabyDragonFly(float dt);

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
    // A board that stays on screen under another is dimmed like the field, and its menu is off.
    void setCovered(engine::Menu* menu, bool covered);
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
