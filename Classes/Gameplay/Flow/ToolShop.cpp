// Selling more uses of a tool that has run out.

#include <algorithm>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Gameplay/Flow/Layout.h"
#include "Classes/Objects/Tool.h"

using namespace engine;

namespace {

// One line of the shop. The two heights are shares of the board's height, and the price is in
// gold.
struct Pack {
    int buttonTag, pictureTag;
    int number, price;
    float buttonUp, pictureUp;
};

// Two uses cost 2 gold, five cost 4 and ten cost 8. The button tags must differ from each other
// and from kTagClose, since the tag is all that selectItemBoardBuyBall has to tell the buttons
// apart.
constexpr Pack kPacks[] = {
    {kTagBuyPack2, kTagShopItem1, 2, 2, 0.508f, 0.509f},
    {kTagBuyPack5, kTagShopItem2, 5, 4, 0.371f, 0.374f},
    {kTagBuyPack10, kTagShopItem3, 10, 8, 0.235f, 0.239f},
};

struct ToolOffer {
    TYPETOOL type;
    int shopTag;       // the shop board carries the tag of the tool on offer
    const char* name;  // in the shop's frames
    float counterSeconds;
};

// Every tool with a buy button needs an entry here, with a shopTag of its own, because both
// lookups in this table take it for granted that they find one.
constexpr ToolOffer kToolOffers[] = {
    {kTool_Hammer, kTagShopHammer, "hammer", 0.2f},
    {kTool_SpecialStar, kTagShopSpecialStar, "specialstar", 0.3f},
    {kTool_ExploreRow, kTagShopExploreRow, "explorerow", 0.3f},
    {kTool_Bomb, kTagShopBomb, "bomb", 0.3f},
    {kTool_ChangeColor, kTagShopChangeColor, "changecolor", 0.3f},
};

// The result of the search is used without a check, so buyTag must belong to a tool in
// kToolOffers.
const ToolOffer& offerOfButton(int buyTag) {
    return *std::ranges::find(kToolOffers, buyTag, [](const ToolOffer& offer) { return toolInfo(offer.type).buyTag; });
}

}  // namespace

void ScreenGameplay::createBoardBuyBall() {
    boardBuyBall = addBoard(this, "board_buy_ball.png", kLayerBoards, {0.5f, 0.52f});
    // The avatar and the pack pictures start as empty sprites. buyBall gives them their frames
    // each time the shop opens, as one board serves all the tools.
    addAt(boardBuyBall, make<Sprite>(), {0.53f, 0.72f})->setTag(kTagShopAvatar);
    const auto handler = handledBy(this, &ScreenGameplay::selectItemBoardBuyBall);
    std::vector<BoardButton> buttons{{{"btn_close"}, kTagClose, {0.5f, 0.085f}, handler}};
    for (const Pack& pack : kPacks) {
        addAt(boardBuyBall, make<Sprite>(), {0.15f, pack.pictureUp})->setTag(pack.pictureTag);
        buttons.push_back({{"btn_buy", "1"}, pack.buttonTag, {0.86f, pack.buttonUp}, handler});
    }
    menuBuyBall = addMenu(boardBuyBall, buttons);
}

Node* ScreenGameplay::buyButtonOf(TYPETOOL type) const { return menuHud->child(toolInfo(type).buyTag); }

void ScreenGameplay::showButtonBuyToolBall(TYPETOOL type) {
    // An endless run sells no tools, so there the button stays as it is.
    if (typeMission != kMission_Endless) buyButtonOf(type)->setVisible(true);
}

void ScreenGameplay::buyBall(Node* sender) {
    if (gameState != kState_Playing) return;
    playClick();
    const ToolOffer& offer = offerOfButton(sender->tag());
    // The board's tag is the only record of which tool is on sale. selectItemBoardBuyBall reads it
    // back when a pack is chosen, so nothing may change it while the shop is open.
    boardBuyBall->setTag(offer.shopTag);
    boardBuyBall->child<Sprite>(kTagShopAvatar)->setFrame(format("shopbuyball_avatar_%s.png", offer.name));
    for (const Pack& pack : kPacks) {
        boardBuyBall->child<Sprite>(pack.pictureTag)->setFrame(format("shopbuyball_item_%s.png", offer.name));
    }
    stopPlay(kState_Board);
    // The shop's buttons take up the beat of the last board's.
    const int beat = variableUtility.jellyTick;
    popIn(boardBuyBall);
    variableUtility.jellyTick = beat;
    slideGoldCounterIn(offer.counterSeconds);
}

void ScreenGameplay::selectItemBoardBuyBall(Node* sender) {
    if (sender->tag() == kTagClose) {
        playClick();
        returnToPlay(boardBuyBall);
        slideGoldCounterOut();
        return;
    }
    playBoardSound();
    // The shop is hidden before the price is checked, since another board follows either way: the
    // offer of gold or the notice of success.
    boardBuyBall->setVisible(false);
    const Pack& pack = *std::ranges::find(kPacks, sender->tag(), &Pack::buttonTag);
    // Leaves before anything is spent. With 3 gold, the pack of five at 4 leads to the offer of
    // gold and the tool's count stays as it was.
    if (!canAfford(pack.price)) return offerGold(kBuyGoldFrom_BuyBall);
    buyTool(std::ranges::find(kToolOffers, boardBuyBall->tag(), &ToolOffer::shopTag)->type, pack.number, pack.price);
}

void ScreenGameplay::buyTool(TYPETOOL type, int number, int price) {
    // The index is the distance from kTool_Hammer, so arrayTool must hold the tools in the order
    // of the enumeration, starting with the hammer.
    Tool* tool = arrayTool.at(type - kTool_Hammer);
    {
        // This object lives to the end of the block, so the payment and the new count both fall
        // within one change, which is over before any board is shown.
        const MyDataUser::Change change;
        spendGold(price);
        tool->setNumber(addSaturating(tool->getNumber(), number));
    }
    // The tool has uses again, so its buy button makes way.
    buyButtonOf(type)->setVisible(false);
    buySuccessfulFrom = kBoughtTools;
    popIn(boardBuySuccessful);
    showGoldOnCounter();
    slideGoldCounterOut();
}
