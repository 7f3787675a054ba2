#pragma once

#include <array>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Objects/BoardTypes.h"
#include "Classes/Objects/TypeBall.h"

// All that differs from one tool to the next.
struct ToolInfo {
    TYPETOOL type;
    TYPEBALL ball;   // what it loads into the shooter, and what a carrier brings for it
    NodeTag tag;     // of its Tool in the bottom bar
    NodeTag buyTag;  // of its buy button in the HUD
    const char* normalFrame;
    const char* disabledFrame;
    const char* loopFormat;
    int loopFrames;
    float secondsPerFrame;
    int (MyDataUser::*getCount)() const;
    void (MyDataUser::*setCount)(int);

    int storedCount() const { return (MyDataUser::getInstance()->*getCount)(); }
    void storeCount(int count) const { (MyDataUser::getInstance()->*setCount)(count); }
};

// In the order of TYPETOOL, which is that of the bottom bar.
inline constexpr std::array<ToolInfo, 5> kTools{{
    {kTool_Hammer, kBall_Hammer, kTagToolHammer, kTagBuyHammer, "tool_hammer_normal.png", "tool_hammer_disable.png",
     "tool_hammer_%i.png", 7, 1.0f / 14, &MyDataUser::getNumberToolHammer, &MyDataUser::setNumberToolHammer},
    {kTool_SpecialStar, kBall_SpecialStar, kTagToolSpecialStar, kTagBuySpecialStar, "tool_specicalstar_normal.png",
     "tool_specicalstar_disable.png", "tool_specicalstar_%i.png", 6, 0.15f, &MyDataUser::getNumberToolBallSpecicalStar,
     &MyDataUser::setNumberToolBallSpecicalStar},
    {kTool_ExploreRow, kBall_ExploreRow, kTagToolExploreRow, kTagBuyExploreRow, "tool_explore_row_normal.png",
     "tool_explore_row_disable.png", "tool_explore_row_%i.png", 9, 0.15f, &MyDataUser::getNumberToolBallExploreRow,
     &MyDataUser::setNumberToolBallExploreRow},
    {kTool_Bomb, kBall_Bomb, kTagToolBomb, kTagBuyBomb, "tool_boom_normal.png", "tool_boom_disable.png",
     "tool_boom_%i.png", 6, 0.15f, &MyDataUser::getNumberToolBallBomb, &MyDataUser::setNumberToolBallBomb},
    {kTool_ChangeColor, kBall_ChangeColor, kTagToolChangeColor, kTagBuyChangeColor, "tool_changecolor_normal.png",
     "tool_changecolor_disable.png", "tool_changecolor_%i.png", 11, 0.1f, &MyDataUser::getNumberToolBallChangeColor,
     &MyDataUser::setNumberToolBallChangeColor},
}};

constexpr const ToolInfo& toolInfo(TYPETOOL type) { return kTools.at(type - kTool_Hammer); }

// Null for a kind that belongs to no tool.
constexpr const ToolInfo* toolOfBall(TYPEBALL kind) {
    for (const ToolInfo& tool : kTools) {
        if (tool.ball == kind) return &tool;
    }
    return nullptr;
}
