#pragma once

#include "Classes/Objects/BoardTypes.h"
#include "engine/scene/Sprite.h"

// The sign over the holes that shows what they pay. It fades out by itself once no more balls are sent down.
class ScoreOnHole : public engine::Sprite {
public:
    ScoreOnHole();
    static ScoreOnHole* create();

    void show(TYPE_SCORE multiplier);
    void hide();
    void displayFrame(TYPE_SCORE multiplier);
    void reset();

private:
    void countDown(float elapsed);
    void stopCounting();

    float timeLeft = 0;
    bool shown = false;
};
