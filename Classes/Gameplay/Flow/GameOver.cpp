// The board that ends a lost level or an endless run.

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Gameplay/Flow/Layout.h"
#include "Classes/Host/CallJavaFromCHelper.h"
#include "Classes/Host/Firebase.h"
#include "Classes/Objects/MainCharacter.h"

using namespace engine;

namespace {

// In fractions of the board. An endless run makes room for the best score and the leaderboard's button.
struct GameOverLayout {
    Vec2 scoreTitle, score, home, retry;
};
constexpr GameOverLayout kWorldLayout{{0.5f, 0.65f}, {0.5f, 0.57f}, {0.4f, 0.13f}, {0.6f, 0.13f}};
constexpr GameOverLayout kEndlessLayout{{0.5f, 0.69f}, {0.5f, 0.63f}, {0.3f, 0.135f}, {0.7f, 0.135f}};

}  // namespace

// Builds the parts for both kinds of run at once, with texts that only hold the place.
// layOutGameOver() fills in the level and score, and moves or hides what the run at hand does not
// need.
void ScreenGameplay::createBoardGameOver() {
    Sprite* board = boardGameOver = addBoard(this, "board_gameover.png", kLayerBoards);
    board->setTag(kTagBoardGameOver);
    // Gives a point on the board's middle line, at a share of its height.
    const auto up = [board](float share) { return board->size().at(0.5f, share); };
    putText(board, kWhiteFont, "L 1", {.at = up(0.82f), .scale = 0.65f, .tag = kTagGameOverLevel});
    putPicture(board, "board_gameover_score.png", {.at = up(0.69f), .tag = kTagGameOverScoreTitle});
    putText(board, kScoreFont, "0", {.at = up(0.63f), .tag = kTagGameOverScore});
    putPicture(board, "board_gameover_bestscore.png", {.at = up(0.55f), .tag = kTagGameOverBestTitle});
    putText(board, kScoreFont, "0", {.at = up(0.5f), .scale = 0.8f, .tag = kTagGameOverBest});
    put(board, MainCharacter::create(this), {.at = up(0.34f), .tag = kTagCharacter});
    menuGameOver = addMenu(
        board, {
                   {{"btn_home"}, kTagHomeGameOver, kWorldLayout.home, handledBy(this, &ScreenGameplay::home)},
                   {{"btn_retry"}, kTagRetryGameOver, kWorldLayout.retry, handledBy(this, &ScreenGameplay::retry)},
                   {{"btn_highscore"}, kTagHighscore, {0.5f, 0.11f}, handledBy(this, &ScreenGameplay::highScore)},
               });
}

// Sets each position and visibility for either kind of run, so nothing is left over from an
// earlier layout of the same board.
void ScreenGameplay::layOutGameOver() {
    const bool endless = typeMission == kMission_Endless;
    const GameOverLayout& layout = endless ? kEndlessLayout : kWorldLayout;
    // The buttons are children of the menu, yet they too are placed by the board's size.
    const auto move = [this](Node* node, Vec2 to) { node->setPosition(boardGameOver->size().at(to.x, to.y)); };
    move(boardGameOver->child(kTagGameOverScoreTitle), layout.scoreTitle);
    move(boardGameOver->child(kTagGameOverScore), layout.score);
    move(menuGameOver->child(kTagHomeGameOver), layout.home);
    move(menuGameOver->child(kTagRetryGameOver), layout.retry);
    boardGameOver->child(kTagGameOverBestTitle)->setVisible(endless);
    boardGameOver->child(kTagGameOverBest)->setVisible(endless);
    menuGameOver->child(kTagHighscore)->setVisible(endless);
    // An endless run has no level to show, so it reads "E"; level 12 of the map reads "L 12".
    boardGameOver->child<Label>(kTagGameOverLevel)->setText(endless ? "E" : format("L %i", level));
    boardGameOver->child<Label>(kTagGameOverScore)->setText(format("%i", score));
}

void ScreenGameplay::recordBestScore() {
    MyDataUser* record = MyDataUser::getInstance();
    // The record is updated first, so that the label and the leaderboard below read the new value.
    // With a best of 500, a score of 450 changes nothing, and 500 is shown and submitted again.
    if (score > record->getBestScore()) record->setBestScore(score);
    boardGameOver->child<Label>(kTagGameOverBest)->setText(format("%i", record->getBestScore()));
    CallJavaFromCHelper::submitScore(record->getBestScore());
}

void ScreenGameplay::showAdsBeforeGameOver() { gameOver(); }

void ScreenGameplay::gameOver() {
    // A second call does nothing once there is a result, so a lost level costs one life and not
    // two.
    if (hasResult()) return;
    layOutGameOver();
    {
        // Lives until the closing brace, so the best score and the lost life are both written
        // within it, and it has ended before the board opens.
        const MyDataUser::Change change;
        // Only here is the best score's label filled, which layOutGameOver() shows for endless
        // runs alone.
        if (typeMission == kMission_Endless) recordBestScore();
        addLives(-1);
    }
    openResult(boardGameOver, nullptr);
    boardGameOver->child<MainCharacter>(kTagCharacter)->cry();
}

void ScreenGameplay::highScore(Node*) {
    playClick();
    CallJavaFromCHelper::showLeaderBoard();
    Firebase::logCustomEvent("Highscore_EndlessScreen");
}
