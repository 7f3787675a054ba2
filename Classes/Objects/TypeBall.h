#pragma once

// What a ball is. An empty cell holds a ball of kBall_None.
enum TYPEBALL : int {
    kBall_None,
    kBall_Red,
    kBall_Yellow,
    kBall_Purple,
    kBall_Green,
    kBall_Blue,
    kBall_Black,
    kBall_Immortal,
    kBall_X2,
    kBall_X4,
    kBall_X8,
    kBall_MakeSameColor,
    kBall_Rock,
    kBall_RockBreak,
    kBall_Transparent,
    kBall_TransparentNoPass,
    kBall_SpecialStar,
    kBall_ExploreRow,
    kBall_Bomb,
    kBall_ChangeColor,
    kBall_PowerShoot,
    kBall_Tornado,
    kBall_DragonNail,
    kBall_DragonHead,
    kBall_DragonHeart,
    kBall_DragonTail,
    kBall_DragonWing,
    kBall_Animal,
    kBall_Ice,
    kBall_Hammer,
};

inline constexpr int kBallKindCount = kBall_Hammer + 1;
inline constexpr int kPlainColorCount = 5;

constexpr bool isPlainColor(TYPEBALL kind) { return kind >= kBall_Red && kind <= kBall_Blue; }
constexpr bool isDragonPart(TYPEBALL kind) { return kind >= kBall_DragonNail && kind <= kBall_DragonWing; }

// Levels and the endless tables name colours by slot, 1 to 5; a shift of 0 to 4, drawn for each attempt, deals them
// out.
constexpr TYPEBALL colorOfSlot(int slot, int colorShift) {
    return static_cast<TYPEBALL>((colorShift + slot) % kPlainColorCount + 1);
}
constexpr TYPEBALL slotOfColor(TYPEBALL color, int colorShift) {
    return static_cast<TYPEBALL>((color - colorShift - 2 + 2 * kPlainColorCount) % kPlainColorCount + 1);
}
