// The cover over the holes, the tools, and the buttons that stay on screen during play.

#include "Classes/Gameplay/Flow/Layout.h"
#include "Classes/Objects/ScoreOnHole.h"
#include "Classes/Objects/Tool.h"

using namespace engine;

namespace {

// Fractions of the window's width. Tools 0 to 4 stand at 0.125, 0.3125, 0.5, 0.6875 and 0.875,
// which centres the row.
constexpr float kFirstToolAcross = 0.125f, kToolSpacing = 0.1875f;

// These are children of the tool, so they move and scale with it. The stand lies behind it at
// depth -1, and the number one step above its board.
void addStandAndCount(Tool* tool) {
    const Vec2 corner = tool->size().at(1, 0.8f);
    putPicture(tool, "tool_base.png",
               {.at = tool->size().at(0.5f, 0.15f), .anchor = kTopMiddle, .z = -1, .tag = kTagToolBase});
    putPicture(tool, "board_tool_number.png", {.at = corner, .z = 3});
    putText(tool, "bmfont/bmfont_number_bottombar.fnt", format("%i", tool->getNumber()).c_str(),
            {.at = corner, .scale = 1.2f, .z = 4, .tag = kTagToolNumber});
}

}  // namespace

void ScreenGameplay::createBottomBar() {
    const float middle = winSize.width / 2;
    nodeBottomBar = addChild(make<Node>(), kLayerHud);
    putPicture(nodeBottomBar, "board_hole_above.png",
               {.at = {middle, kHoleBoardTop}, .anchor = kTopMiddle, .tag = kTagHoleCover});
    scoreOnHole = put(nodeBottomBar, ScoreOnHole::create(), {.at = {middle, 100}});
    putPicture(nodeBottomBar, "board_item.png",
               {.at = {middle, 0}, .anchor = kBottomMiddle, .z = 1, .tag = kTagItemBoard});

    // The order must match kTools, because entry i gives the type and tag of the tool stored in
    // named[i]. The pointers let one loop fill both the array and the named members.
    const std::array named{&toolHammer, &toolSpecialStar, &toolExploreRow, &toolBomb, &toolChangeColor};
    for (int i = 0; i < std::ssize(arrayTool); ++i) {
        const Vec2 home{(kFirstToolAcross + i * kToolSpacing) * winSize.width, 50};
        Tool* tool = nodeBottomBar->addChild(Tool::create(this, home, kTools[i].type), 2, kTools[i].tag);
        tool->setScale(0.5f);
        addStandAndCount(tool);
        arrayTool[i] = *named[i] = tool;
    }
}

void ScreenGameplay::createHudMenu() {
    menuHud = addChild(make<Menu>(), kLayerHud);
    put(menuHud, makeButton({"btn_pause"}, kTagPause, handledBy(this, &ScreenGameplay::pause)),
        {.at = winSize.at(0.915f, 1), .anchor = kTopMiddle});
    // Needs the tools and their number labels, so createBottomBar() has to come first. Each button
    // is placed over its tool's count and starts hidden.
    for (size_t i = 0; i < arrayTool.size(); ++i) {
        put(menuHud, makeButton({"btn_buyball"}, kTools[i].buyTag, handledBy(this, &ScreenGameplay::buyBall)),
            {.at = arrayTool[i]->child(kTagToolNumber)->worldPosition(), .visible = false});
    }
}
