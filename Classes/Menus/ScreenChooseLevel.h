/*
 * Holds the state of the map screen, whose methods are spread over several source files, named
 * above each group. _levelTable gives the places and _levelCompleted the fox's goal. entryOf and
 * onMap turn a level number into a point on the map, and addToMap hangs nodes there. The walk and
 * the boards meet in _openBoard: a walk that ends while a board is open sets _arrivalWaiting
 * instead of opening its own.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/Menus/LevelMapEntry.h"
#include "Classes/Menus/PromotionListener.h"
#include "engine/Engine.h"

// The world map, and in Endless mode the choice of backgrounds that is laid over it. Every visit builds a new one.
class ScreenChooseLevel : public engine::Layer, public PromotionListener {
public:
    static engine::Scene* scene(bool playMusic, bool showMissionOnArrival, bool isWorld);
    static ScreenChooseLevel* create(bool playMusic, bool showMissionOnArrival, bool isWorld);
    ScreenChooseLevel(bool playMusic, bool showMissionOnArrival, bool isWorld);

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(int code) override;

private:
    static constexpr int kPageCount = 7;
    static constexpr float kPageHeight = 1024;
    static constexpr int kLocked = -1;  // in place of a level's stars
    enum LayerDepth { kDepthMap, kDepthBar, kDepthBoards };
    enum MapDepth { kDepthPages, kDepthLevels, kDepthFigures };

    // ScreenChooseLevel.cpp
    void createScreen();
    void createActions();
    void leaveFor(const std::function<engine::Scene*()>& makeScene);
    void goHome();
    // Levels count from 1, so level 1 reads slot 0. The level must lie in 1 to kLevelCount, which
    // is why levels read from the record are clamped first.
    const LevelMapEntry& entryOf(int level) const { return _levelTable[level - 1]; }
    // Stretches x alone: with a scale of 1.25 the point {400, 900} lands at {500, 900}.
    engine::Vec2 onMap(engine::Vec2 onPage) const { return {onPage.x * _mapScaleX, onPage.y}; }
    template <class T>
    T* addToMap(T* node, engine::Vec2 position, MapDepth depth) {
        // The position is taken as a finished map point, so places from the table must go through
        // onMap first.
        node->setPosition(position);
        return _scrollView->content()->addChild(node, depth);
    }

    // MapPages.cpp
    static std::string pageFile(int page);
    void createPages();
    void createLevelButton(int level);
    void createObjectsOnMap();
    void flyBirds();
    void relaunchBird(engine::Node* bird, float windowBottom);

    // MapWalk.cpp
    void createMCAtLevel();
    // The fox stands 50 to the right or 70 to the left of the level's point, measured before the
    // stretch, so a scale of 1.2 makes them 60 and 84.
    engine::Vec2 standPoint(int level) const;
    // Below the summit the feet come to 0.4 of the window's height: in a window 1000 high, feet at
    // 2400 give the offset 400 - 2400 = -2000.
    void scrollToCharacter();
    // Covers three legs, by two waypoints to the stand point, at 1.5 seconds per 100 units, so a
    // leg of 200 takes 3 seconds.
    void walkToNewLevel();
    // The reward goes before the mission: level 20 opens the reward board, while level 21 opens
    // the mission board, and only if _showMissionOnArrival is set.
    void playLevel();

    // MapEndless.cpp
    void createBackgroundEndless();
    void selectBGEndless(engine::Button* sender);

    // MapTopBar.cpp
    void createTopBar();
    void selectItemBoardTop(engine::Button* sender);
    void showGold();
    void updateTime(float dt);
    void updateButton(float dt);

    // MapLives.cpp
    void loadLives();
    void creditLives(int64_t elapsed);
    void catchUpWithClock();
    void countSecond();
    void addLives(int count);
    void setCountdown(int seconds);
    void storeCountdown();
    void showLives();

    // MapBoards.cpp
    void createBoards();
    void openBoard(engine::Sprite* board);
    void wobbleOpenBoard();
    void disableButton() { lockButtons(true); }
    void enableButton() { lockButtons(false); }
    void lockButtons(bool locked);
    void showBoardBuyGold();
    bool offerGold();
    void selectItemBoardBuyLife(engine::Button* sender);
    void selectItemBoardBuyGold(engine::Button*) { dismissBoard(); }
    void selectItemBoardNotifyBuySuccessful(engine::Button*) { dismissBoard(); }
    void selectItemBoardNotifyBuyLifeFull(engine::Button*) { dismissBoard(); }
    void selectItemBoardNoInternet(engine::Button*) { dismissBoard(); }
    void dismissBoard();

    // MapMission.cpp
    void createMissionBoard();
    void selectLevel(engine::Button* sender);
    void showBoardMission(int level);
    void selectItemBoardMission(engine::Button* sender);
    void selectItemBoardBallReward(engine::Button* sender);

    // MapFreeGold.cpp
    void createSideButtons();
    void touchButtonEvent(engine::Button* sender, engine::TouchPhase type);
    void selectedItemEvent(engine::ListView* sender, engine::ListView::Selection type);
    void askForVideo();
    void onAdsLoading() { showVideoAvailable(false); }
    void onAdsLoaded() { showVideoAvailable(true); }
    void showVideoAvailable(bool available);
    void increaseGold();

    engine::Size _winSize;
    std::vector<LevelMapEntry> _levelTable;
    engine::ScrollView* _scrollView = nullptr;
    std::array<engine::Armature*, 3> _birds{};
    std::array<engine::Particles*, 4> _mapEmitters{};
    engine::Menu* _menuLevel = nullptr;
    engine::Menu* _menuEndless = nullptr;
    int _levelCompleted;  // the highest unlocked level
    // Slot level - 1; levels above _levelCompleted hold kLocked once the constructor has run.
    std::array<int, kLevelCount> _rateStars{};
    engine::Sprite* _character = nullptr;
    engine::Sprite* _markerLevel = nullptr;

    engine::Sprite* _topBoard = nullptr;
    engine::Menu* _menuTop = nullptr;
    engine::Label* _labelLife = nullptr;
    int _lives = 0;
    engine::Label* _labelTime = nullptr;
    int _minutes = 30, _seconds = 0;
    int64_t _countedUntil = 0;  // the wall-clock time that the countdown has reached
    engine::Sprite* _iconGold = nullptr;
    engine::Label* _labelGold = nullptr;
    int _gold = 0;
    engine::Button* _buttonFreeCoin = nullptr;
    engine::Sprite* _bgEndless = nullptr;
    engine::Button* _buttonHighscore = nullptr;

    engine::Sprite* _dim = nullptr;
    engine::Sprite *_boardBuyLife{}, *_boardBuyGold{}, *_boardPurchaseDone{}, *_boardLifeFull{};
    engine::Menu *_menuBuyLife{}, *_menuBuyGold{}, *_menuPurchaseDone{}, *_menuLifeFull{};
    engine::Sprite *_boardMission{}, *_boardReward{}, *_boardNoInternet{};
    engine::Menu *_menuMission{}, *_menuReward{}, *_menuNoInternet{};
    engine::ListView* _goldList = nullptr;
    // Null while no board is open, which is what playLevel tests.
    engine::Sprite* _openBoard = nullptr;

    int _jellyTick = 0;
    float _birdTimer = 0;
    bool _playMusic;
    // Cleared when the map is built with no walk due.
    bool _showMissionOnArrival;
    bool _isWorld;
    bool _startingGame = false;
    bool _goldListLocked = false;
    // While set, the back key does nothing either.
    bool _buttonsLocked = false;
    bool _arrivalWaiting = false;  // the walk ended behind an open board
    // Must be final before nodes are placed through onMap, as their positions are worked out once
    // and do not follow a later change.
    float _mapScaleX = 1;
    engine::Handle<engine::Action> _boardPopIn, _buttonJelly;
    // The callbacks capture this, so onExit clears them.
    std::vector<engine::Subscription> _subscriptions;
};
