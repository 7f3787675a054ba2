// The board that ends a won level, and its stars.

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Effects/ScrollingActions.h"
#include "Classes/Gameplay/Flow/Layout.h"
#include "Classes/Host/CallJavaFromCHelper.h"
#include "Classes/Objects/MainCharacter.h"

using namespace engine;

namespace {

// Builds the win board once and then fills it for a won level: gameWin records the result, opens
// the board through openResult and holds the earned stars, enlarged, above it. When the pop-in
// ends, showStarOnGameWin queues their landings one after another, and the last step of that queue
// enables the buttons. A star, its particles and its slot belong together by index: the tags are a
// base plus the index, and the slots are kept in posStarWin1 to posStarWin3.
constexpr float kStarFlightSeconds = 0.15f;
// Fractions of the board's width by star index: the first star starts beyond the left edge, the
// second at the middle and the third beyond the right edge.
constexpr float kStarStartAcross[] = {-0.2f, 0.5f, 1.2f};
constexpr int kMostPointsCounted = 5000;

// Both actions run side by side, so the star shrinks from the scale of 2 set by holdStarsAbove
// while it flies to its slot. The particles restart as the flight begins, not when it ends.
void landStar(Node* board, int index, Vec2 slot) {
    Node* star = board->child(kTagStar1 + index);
    star->run(act::scaleTo(kStarFlightSeconds, 1));
    star->run(act::moveTo(kStarFlightSeconds, slot)->eased([](float t) { return ease::outAtRate(t, 2.5f); }));
    board->child<Particles>(kTagStarParticle1 + index)->restart();
}

void holdStarsAbove(Node* board, int earned) {
    for (int i = 0; i < ScreenGameplay::kStars; ++i) {
        Node* star = board->child(kTagStar1 + i);
        // With 2 stars earned, indexes 0 and 1 show and index 2 is hidden. showStarOnGameWin reads
        // this visibility back as the number of stars to land.
        star->setVisible(i < earned);
        star->setScale(2);
        star->setPosition(board->size().at(kStarStartAcross[i], 1.4f));
    }
}

}  // namespace

void ScreenGameplay::createBoardGameWin() {
    Sprite* board = boardGameWin = addBoard(this, "board_gamewin.png", kLayerBoards);
    board->setTag(kTagBoardGameWin);
    const Size size = board->size();
    // The slots go into members as well as this array, because the star actions need them long
    // after the board is built.
    const Vec2 slots[kStars] = {posStarWin1 = size.at(0.28f, 0.69f), posStarWin2 = size.at(0.5f, 0.73f),
                                posStarWin3 = size.at(0.72f, 0.69f)};
    putText(board, kWhiteFont, "L 1", {.at = size.at(0.5f, 0.85f), .scale = 0.65f, .tag = kTagWinLevel});
    for (int i = 0; i < kStars; ++i) {
        putPicture(board, format("star_win_%i.png", i + 1), {.at = slots[i], .tag = kTagStar1 + i});
        put(board, make<Particles>("particle/particle_star.plist"),
            {.at = slots[i], .z = 1, .tag = kTagStarParticle1 + i});
    }
    putText(board, kScoreFont, "0", {.at = size.centre(), .tag = kTagWinScore});
    // closeAllBoards looks this child up by its tag to stop its actions, so the board needs it
    // before any board is closed.
    put(board, MainCharacter::create(this), {.at = size.at(0.5f, 0.3f), .tag = kTagCharacter});
    menuGameWin = addMenu(
        board, {
                   {{"btn_home"}, kTagHomeWin, {0.25f, 0.2f}, handledBy(this, &ScreenGameplay::home)},
                   {{"btn_facebook"}, kTagShareWin, {0.4f, 0.1f}, handledBy(this, &ScreenGameplay::shareFacebook)},
                   {{"btn_retry"}, kTagRetryWin, {0.6f, 0.1f}, handledBy(this, &ScreenGameplay::retry)},
                   {{"btn_next"}, kTagNextWin, {0.75f, 0.2f}, handledBy(this, &ScreenGameplay::next)},
               });
}

void ScreenGameplay::showAdsBeforeGameWin() { gameWin(); }

void ScreenGameplay::gameWin() {
    // A result that is already showing stays, so a second call neither records the win again nor
    // restarts the board.
    if (hasResult()) return;
    variableUtility.levelFinished = false;
    // A win is worth at least one star, even if starsEarned gives 0.
    const int stars = std::max(1, starsEarned());
    recordWin(stars);

    openResult(boardGameWin, act::call([this] { showStarOnGameWin(); }));
    // This has to follow openResult, whose closeAllBoards enables every board menu again. The
    // buttons then wait for showStarOnGameWinDone.
    menuGameWin->setEnabled(false);
    holdStarsAbove(boardGameWin, stars);
    boardGameWin->child<Label>(kTagWinLevel)->setText(format("L %i", level));
    Node* points = boardGameWin->child(kTagWinScore);
    points->stopAllActions();
    // Only the last 5000 points are counted up: a score of 12000 runs from 7000, while a score of
    // 3000 starts at 0.
    points->run(LabelNumberScrollingAction::create(std::max(0, score - kMostPointsCounted), score, 1.5f));
    boardGameWin->child<MainCharacter>(kTagCharacter)->happy();
}

void ScreenGameplay::recordWin(int stars) {
    const MyDataUser::Change change;
    MyDataUser* record = MyDataUser::getInstance();
    // Only a win on the newest level opens another: winning level 5 with levelsCompleted at 5
    // raises it to 6 and gives level 6 a rating of 0. Replaying level 3 skips this.
    if (level == levelsCompleted) {
        record->setLevelCompleted(++levelsCompleted);
        record->setRateStar(MyDataUser::rateStarKey(levelsCompleted), 0);
    }
    const std::string key = MyDataUser::rateStarKey(level);
    // A rating can only rise, so a replay with fewer stars keeps the better one.
    if (record->getRateStar(key) < stars) record->setRateStar(key, stars);
}

void ScreenGameplay::showStarOnGameWin() {
    constexpr std::array kLandings{&ScreenGameplay::star1Action, &ScreenGameplay::star2Action,
                                   &ScreenGameplay::star3Action};
    std::vector<Action*> steps;
    // Stops at the first hidden star. Two stars give land, wait, land, wait, done, about 0.3
    // seconds in all, and the last wait lets the final star arrive before the buttons work.
    for (int i = 0; i < kStars && boardGameWin->child(kTagStar1 + i)->isVisible(); ++i) {
        steps.push_back(act::call(std::bind_front(kLandings[i], this)));
        steps.push_back(act::delay(kStarFlightSeconds));
    }
    steps.push_back(act::call([this] { showStarOnGameWinDone(); }));
    run(act::sequence(steps));
}

void ScreenGameplay::star1Action() { landStar(boardGameWin, 0, posStarWin1); }

void ScreenGameplay::star2Action() { landStar(boardGameWin, 1, posStarWin2); }

void ScreenGameplay::star3Action() { landStar(boardGameWin, 2, posStarWin3); }

void ScreenGameplay::showStarOnGameWinDone() { menuGameWin->setEnabled(true); }

void ScreenGameplay::shareFacebook(Node*) {
    playClick();
    CallJavaFromCHelper::shareFacebook();
}

void ScreenGameplay::next(Node*) {
    playClick();
    leaveForMap(true, 0);
}
