#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

class ScreenGameplay;

// The segment of a LineBall that leaves the shooter.
class LineBall1 : public engine::Sprite {
public:
    explicit LineBall1(ScreenGameplay* game);
    static LineBall1* create(ScreenGameplay* game);

    ScreenGameplay* getGame() const { return game; }
    void setGame(ScreenGameplay* value) { game = value; }

    void autoAddBall(float dt);

private:
    engine::Handle<engine::Action> actMoveBall;
    ScreenGameplay* game;
};

// An aiming line of moving dots, mirrored where it meets a wall. The game shows the scene's own guide instead.
class LineBall {
public:
    explicit LineBall(ScreenGameplay* game);

    ScreenGameplay* getGame() const { return game; }
    void setGame(ScreenGameplay* value) { game = value; }
    LineBall1* getLLineBall1() const { return lLineBall1; }
    void setLLineBall1(LineBall1* value) { lLineBall1 = value; }
    engine::Sprite* getLLLineBall2() const { return llLineBall2; }
    void setLLLineBall2(engine::Sprite* value) { llLineBall2 = value; }

    // `angle` is in degrees, clockwise from straight up.
    void setRotate(float angle, float length);
    // Takes away the dots that have passed the end of the first segment.
    void update(float dt);
    void reset();
    void end();

private:
    float addDots(engine::Node* segment, float from, float length);

    engine::Size winSize;
    float lengthLine1 = 0, lengthLine2 = 0;
    bool isReflected = false;
    engine::Handle<engine::Action> actMoveBall;
    ScreenGameplay* game;
    LineBall1* lLineBall1;
    engine::Sprite* llLineBall2;
};
