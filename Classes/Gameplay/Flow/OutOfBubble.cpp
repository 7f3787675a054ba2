// The offer of a continue when the shots or the seconds have run out.

#include "Classes/Core/Sounds.h"
#include "Classes/Gameplay/Flow/Layout.h"
#include "Classes/Objects/PowerShoot.h"
#include "Classes/Objects/ReadyBall.h"

using namespace engine;

namespace {

// Offers to continue for 3 gold when an attempt runs out of shots or, in a timer mission, of
// seconds. outOfBubble dresses one board for either case and opens it with the gold counter.
// Buying resumes play with 7 shots or 20 seconds, closing goes on towards game over, and too
// little gold leads to offerGold with this board left covered.
constexpr int kContinuePrice = 3;
constexpr int kContinueShots = 7;
constexpr int kContinueSeconds = 20;

}  // namespace

void ScreenGameplay::createBoardOutOfBubble() {
    boardOutOfBubble = addBoard(this, "board_outofbubble.png", kLayerBoards, {0.5f, 0.55f});
    boardOutOfBubble->setTag(kTagBoardOutOfBubble);
    const Size board = boardOutOfBubble->size();
    // The label and the avatar get tags because outOfBubble swaps their frames at each opening.
    putPicture(boardOutOfBubble, "board_outofbubble_label_ball.png",
               {.at = board.at(0.5f, 1), .tag = kTagOutOfBubbleLabel});
    putPicture(boardOutOfBubble, "board_outofbubble_avatar_ball.png", {.at = board.at(0.5f, 0.3f), .tag = kTagPicture});
    const auto handler = handledBy(this, &ScreenGameplay::selectItemBoardOutOfBubble);
    // The negative height puts both buttons below the board's lower edge.
    menuOutOfBubble = addMenu(boardOutOfBubble, {{{"btn_buy"}, kTagBuy, {0.38f, -0.15f}, handler},
                                                 {{"btn_close"}, kTagClose, {0.62f, -0.15f}, handler}});
}

void ScreenGameplay::outOfBubble() {
    stopPlay(kState_OutOfBubble);
    const char* lacking = typeMission == kMission_Timer ? "timer" : "ball";
    boardOutOfBubble->child<Sprite>(kTagOutOfBubbleLabel)->setFrame(format("board_outofbubble_label_%s.png", lacking));
    boardOutOfBubble->child<Sprite>(kTagPicture)->setFrame(format("board_outofbubble_avatar_%s.png", lacking));
    popIn(boardOutOfBubble);
    slideGoldCounterIn();
}

void ScreenGameplay::selectItemBoardOutOfBubble(Node* sender) {
    if (sender->tag() == kTagClose) {
        playClick();
        showAdsBeforeGameOver();
    } else if (canAfford(kContinuePrice)) {
        playClick();
        buyItemOnBoardOutOfBubble();
        slideGoldCounterOut();
    } else {
        playBoardSound();
        // The board is covered, not hidden, because returnToSeller only lifts the cover for this
        // seller and does not pop the board in again.
        setCovered(menuOutOfBubble, true);
        offerGold(kBuyGoldFrom_OutOfBubble);
    }
}

void ScreenGameplay::buyItemOnBoardOutOfBubble() {
    // Hides the board and restores the state first; the payment and the refill follow within the
    // same call.
    returnToPlay(boardOutOfBubble);
    spendGold(kContinuePrice);
    if (typeMission == kMission_Timer) {
        setTimeRemain(kContinueSeconds);
    } else {
        setRemainBall(kContinueShots);
        readyBall->reset();
        // A power shoot that is ready goes into the first ball; otherwise that ball gets a listed
        // colour. The ball after it gets a listed colour in both cases.
        readyBall->initBall(powerShootBar->getIsPowerShoot() ? kBall_PowerShoot : randomListedColor(), false);
        prepareBall->initBall(randomListedColor(), false);
    }
    resumeFinishAfterContinue();
}
