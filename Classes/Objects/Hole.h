/*
 * Pairs the pay and colour of a hole with the sensor body that b2Sprite keeps. The body and the
 * light are made once in the constructor from its arguments, so the setters below change the
 * stored values only.
 */
#pragma once

#include "Classes/Objects/BoardTypes.h"
#include "Classes/Objects/b2Sprite.h"
#include "engine/actions/Action.h"

// A sensor that scores the balls that fall into it. It is seen only while it lights up.
class Hole : public b2Sprite {
public:
    Hole(ScreenGameplay* game, int score, COLOR color, float width, float height);
    static Hole* create(ScreenGameplay* game, int score, COLOR color, float width, float height);

    int getScore() const { return score; }
    void setScore(int value) { score = value; }
    COLOR getColorHole() const { return colorHole; }
    void setColorHole(COLOR value) { colorHole = value; }
    float getWidth() const { return width; }
    void setWidth(float value) { width = value; }
    float getHeight() const { return height; }
    void setHeight(float value) { height = value; }
    bool getPlayingEffect() const { return playingEffect; }
    void setPlayingEffect(bool value) { playingEffect = value; }

    void effectLight();

private:
    void animationEffectLightDone() { playingEffect = false; }

    int score;
    COLOR colorHole;
    float width, height;
    // True from effectLight until the last step of its sequence calls animationEffectLightDone.
    bool playingEffect = false;
    // Held here so that each effectLight can reuse it.
    engine::Handle<engine::Action> lightAnimation;
};
