#pragma once

#include "tests/playtest/Arguments.h"

// One source file each, and a line in main.cpp's table. They return whether all went well.
bool runLevels(Arguments& arguments);
bool runWinnable(Arguments& arguments);
bool runMonkey(Arguments& arguments);
