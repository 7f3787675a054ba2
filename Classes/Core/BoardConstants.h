#pragma once

#include "engine/base/Geometry.h"

// Set at start-up, before any scene exists.
extern float _gRadiusBall;
extern int _gWorldWidth;
extern int _gWorldHeight;      // the display's height in pixels, not in design units
extern engine::Vec2 _gMargin;  // the board's left edge, and the gap above its top edge

extern bool _gHaveImageAds;  // both cross-promotion pictures are on disk

// The hatchlings' movement names begin with these, by COLOR_BABYDRAGON.
extern const char* const _gNameRescueAnimal[7];
