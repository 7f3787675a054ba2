#pragma once

#include <string>

#include "engine/graphics/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre. It takes the size of the frame it shows.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(Frame* frame);
    explicit Sprite(const std::string& frameName);
    static Sprite* fromFile(const std::string& file) { return make<Sprite>(Frame::fromFile(file)); }

    Frame* frame() const { return shown; }  // never null; a sprite made without one has a blank frame with no name
    void setFrame(Frame* frame);
    void setFrame(const std::string& frameName) { setFrame(frames().get(frameName)); }

protected:
    void draw(DrawList& list, const Transform& toWindow) override;

private:
    Handle<Frame> shown;
};

// A picture that shows only a share of itself, growing from its left or its bottom edge.
class ProgressBar : public Sprite {
public:
    enum class Fill { Rightwards, Upwards };

    ProgressBar(const std::string& frameName, Fill direction) : Sprite(frameName), fill(direction) {}

    float percentage() const { return percent; }
    void setPercentage(float zeroToHundred);

protected:
    void draw(DrawList& list, const Transform& toWindow) override;

private:
    Fill fill;
    float percent = 0;
};

// Holds sprites that are all on one texture and so take one draw call. It logs a picture that breaks the promise.
class BatchNode : public Node {
public:
    explicit BatchNode(const std::string& textureFile);

    void flatten(DrawList& list, const Transform& parentToWindow) override;

private:
    std::string file;
    Handle<Texture> texture;
    bool warned = false;
};

}  // namespace engine
