#pragma once

#include "Classes/Objects/BoardTypes.h"
#include "engine/animation/Armature.h"

// The hatchling that waits in an animal ball, and flies to the mission icon when it is freed.
class BabyDragon : public engine::Armature {
public:
    BabyDragon() : Armature("RescueAnimal") {}
    static BabyDragon* create();

    static COLOR_BABYDRAGON randomColor();
    static std::string flyMovement(COLOR_BABYDRAGON color);

    COLOR_BABYDRAGON getColorDragon() const { return colorDragon; }
    void setColorDragon(COLOR_BABYDRAGON value) { colorDragon = value; }

    void idle();
    void fly() { play(flyMovement(colorDragon)); }

private:
    COLOR_BABYDRAGON colorDragon = kBabyDragon_Orange;
};
