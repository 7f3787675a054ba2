#pragma once

enum TYPETOOL : int { kTool_Hammer = 1, kTool_SpecialStar, kTool_ExploreRow, kTool_Bomb, kTool_ChangeColor };

// The multiplier of hole points.
enum TYPE_SCORE : int { kScore_Normal, kScore_X2, kScore_X4, kScore_X8 };

constexpr int factorOf(TYPE_SCORE multiplier) { return 1 << multiplier; }

// The colour of a hole and of the points that rise from it.
enum COLOR : int { kColor_Green, kColor_Blue, kColor_Purple, kColor_Red, kColor_Yellow };

enum COLOR_BABYDRAGON : int {
    kBabyDragon_Orange,
    kBabyDragon_Red,
    kBabyDragon_Purple,
    kBabyDragon_PurpleGreen,
    kBabyDragon_Green,
    kBabyDragon_Blue,
    kBabyDragon_Yellow,
};

inline constexpr int kBabyDragonColorCount = kBabyDragon_Yellow + 1;

// Praise for a drop. Each value is the least number of balls that earns it.
enum TYPEEFFECTSHOT : int { kShot_Good = 6, kShot_Perfect = 9, kShot_Excellent = 14 };
