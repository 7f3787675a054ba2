/*
 * Lists a fixed set of games and opens the store page of the one selected. The constructor builds
 * one row for each name, and the list reports touches to selectedItemEvent, which passes the row's
 * index to reviewGame.
 */
#include "Classes/Menus/ScreenMoregame.h"

#include "Classes/Core/Sounds.h"
#include "Classes/Host/CallJavaFromCHelper.h"
#include "Classes/Host/Firebase.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {
// Each name serves three times, in the row's picture, in the store address and in the logged
// event. Rows are added in this order, so the index of a row is also the index of its name.
constexpr const char* kGames[] = {"ashfallow", "emberlode", "thumpkin", "goldnook", "tintwell"};
constexpr float kListWidth = 768, kRowGap = 15;
}  // namespace

ScreenMoregame::ScreenMoregame() : HomePage("tittle_moregame.png") { createScreen(); }

void ScreenMoregame::createScreen() {
    auto* list = make<ListView>(Size{kListWidth, 0.7f * winSize.height}, kRowGap, ListView::Align::Left);
    list->setBounces(false);
    list->setListener(std::bind_front(&ScreenMoregame::selectedItemEvent, this));
    for (const char* game : kGames) {
        Node* row = makeListRow({format("board_moregame_%s", game)});
        addAt(row, make<Sprite>("icon_google.png"), {0.65f, 0.25f});
        list->addItem(row);
    }
    addFramed(list);
}

void ScreenMoregame::selectedItemEvent(ListView* sender, ListView::Selection eventType) {
    const long index = sender->selectedIndex();
    // The start of a touch only clicks; the store opens at its end.
    if (eventType == ListView::Selection::Start) {
        playClick();
        logLine("select child start index = %ld", index);
    } else {
        logLine("select child end index = %ld", index);
        reviewGame(sender->selectedIndex());
    }
}

void ScreenMoregame::reviewGame(int index) {
    CallJavaFromCHelper::openURL(format("market://details?id=tolvane.%s", kGames[index]));
    Firebase::logEventMoreGame(kGames[index]);
}
