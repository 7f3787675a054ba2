/*
 * Gives the shared board globals their storage; radius, sizes and margin stay zero until
 * AppDelegate::prepare() fills them.
 */
#include "Classes/Core/BoardConstants.h"

float _gRadiusBall = 0;
int _gWorldWidth = 0;
int _gWorldHeight = 0;
engine::Vec2 _gMargin;
bool _gHaveImageAds = false;
const char* const _gNameRescueAnimal[7] = {"Orange_", "Red_", "Purple_", "PurpleGreen_", "Green_", "Blue_", "Yellow_"};
