/*
 * Fills a HomePage with a single still picture, set slightly below the window's middle.
 */
#include "Classes/Menus/ScreenHelp.h"

#include "Classes/Utility/Boards.h"

using namespace engine;

ScreenHelp::ScreenHelp() : HomePage("tittle_help.png") { createScreen(); }

void ScreenHelp::createScreen() { addAt(this, make<Sprite>("content_help.png"), {0.5f, 0.48f}, kDepthContent); }
