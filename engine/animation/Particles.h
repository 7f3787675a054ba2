#pragma once

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

// An emitter, running from the start. Its particles live in its parent's space: they stay behind when it moves, and
// move along when the parent does.
class Particles : public Node {
public:
    // Throws DataError when the list is missing or damaged.
    explicit Particles(const std::string& listFile);

    void restart();  // clears the particles and emits from the beginning
    void stopEmitting() { emitting = false; }
    bool isEmitting() const { return emitting; }
    size_t count() const { return particles.size(); }

    void update(float dt) override;

protected:
    void draw(DrawList& list, const Transform& toWindow) override;

private:
    struct Particle {
        Vec2 birthplace, offset, velocity;
        float age, life, turn, spin, scale;
        Color color;
    };
    void emit(float dt);
    void spawn(Vec2 birthplace);

    const ParticleRecipe& recipe;
    Random random;  // its own, so that decoration never changes the course of a game
    std::vector<Particle> particles;
    Vec2 lastPlace;
    float elapsed = 0, owed = 0;
    bool emitting = true;
};

}  // namespace engine
