/*
 * Builds animation names by joining a colour's entry in _gNameRescueAnimal to "Fly" or "Idle", so
 * every colour passed in must be a valid index of that table.
 */
#include "Classes/Objects/BabyDragon.h"

#include <cstdlib>

#include "Classes/Core/BoardConstants.h"

BabyDragon* BabyDragon::create() { return engine::make<BabyDragon>(); }

COLOR_BABYDRAGON BabyDragon::randomColor() { return static_cast<COLOR_BABYDRAGON>(lrand48() % kBabyDragonColorCount); }

std::string BabyDragon::flyMovement(COLOR_BABYDRAGON color) { return std::string(_gNameRescueAnimal[color]) + "Fly"; }

void BabyDragon::idle() { play(std::string(_gNameRescueAnimal[colorDragon]) + "Idle"); }
