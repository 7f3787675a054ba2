#pragma once

#include "tests/playtest/Arguments.h"

// One source file each, and a line in main.cpp's table. They return whether all went well.
bool runLevels(Arguments& arguments);
bool runWinnable(Arguments& arguments);
bool runTour(Arguments& arguments);
bool runCampaign(Arguments& arguments);
bool runBench(Arguments& arguments);
bool runMonkey(Arguments& arguments);
