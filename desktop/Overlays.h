#pragma once

#include <limits>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

// Something that the desktop host draws over the game. It is not on the stage, which may be standing still, so it
// runs no actions: it is posed for each frame.
class Overlay : public engine::Layer {
public:
    virtual void pose(float secondsShown) = 0;
    // After this long it goes by itself.
    virtual float duration() const { return std::numeric_limits<float>::infinity(); }

protected:
    Overlay();
};

// Stands in for a reward video.
class Intermission : public Overlay {
public:
    Intermission();
    void pose(float secondsShown) override;
    float duration() const override { return 5; }

private:
    engine::Node *board, *rays, *fox, *coin;
    engine::ProgressBar* bar;
    engine::Label* countdown;
};

class Leaderboard : public Overlay {
public:
    explicit Leaderboard(int bestScore);  // 0 for none yet
    void pose(float secondsShown) override;

private:
    engine::Node* board;
};

// A small sign that comes down from the top for a moment, and takes no input.
class Notice : public Overlay {
public:
    explicit Notice(const std::string& frameName);
    void pose(float secondsShown) override;
    float duration() const override { return 3; }
    const std::string& picture() const { return name; }

private:
    std::string name;
    engine::Node* sign;
};

// A notice on the night sky, for a window that has no game in it.
class LoneNotice : public Notice {
public:
    explicit LoneNotice(const std::string& frameName);
};
