#pragma once

#include <string>

#include "engine/Engine.h"

// What the scenes around the game have in common.

inline constexpr const char* kMenuMusic = "sound/music_bg_main.mp3";

// Hangs a picture from the top edge of `layer`.
engine::Sprite* addToTop(engine::Node* layer, engine::Sprite* picture, int z = 0);

// The home menu's sky with its land in front. Returns the land.
engine::Sprite* addHomeBackground(engine::Node* layer);

// Darkens the whole window, from the centre of `parent`.
engine::Sprite* addShade(engine::Node* parent, int z = 0);

engine::Armature* makePlaying(const std::string& armature, const std::string& movement);

// Shows a board, growing by a clone of `popIn`.
void popUp(engine::Sprite* board, const engine::Action* popIn);

// Lets go of the frames and the texture of an enciphered sheet, named without its ending.
void dropSheet(const std::string& stem);
