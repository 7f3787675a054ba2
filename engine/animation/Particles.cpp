/*
 * Emits, moves and draws particles as a property list tells it. The list is parsed into a
 * ParticleRecipe, which emitters of the same file share through the cache, while each emitter
 * keeps its own particles and random state. A step ages and moves the living particles, drops the
 * dead and then emits, so a newborn ends its first step at age zero. Drawing only reads this
 * state.
 */
#include "engine/animation/Particles.h"

#include <algorithm>

#include "engine/base/FileCache.h"
#include "engine/base/Log.h"
#include "engine/data/Value.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Frame.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr size_t kMaxParticles = 1000;

Vec2 pair(const Value& two) { return {two.at(0).asFloat(), two.at(1).asFloat()}; }

// Values spread evenly over a particle's life.
struct LifeCurve {
    explicit LifeCurve(const Value& list) {
        for (const Value& value : list.asArray()) values.push_back(value.asFloat());
    }
    float at(float share) const {
        // With values 1, 3, 2 and a share of 0.75, place is 1.5, so the result lies halfway
        // between 3 and 2, at 2.5. A single value holds for the whole life. The list must not be
        // empty, which ParticleRecipe checks.
        const float place = share * (values.size() - 1);
        const auto index = static_cast<size_t>(place);
        return index + 1 < values.size() ? std::lerp(values[index], values[index + 1], place - index) : values.back();
    }
    std::vector<float> values;
};

}  // namespace

// The ranges hold the least in x and the most in y.
struct ParticleRecipe {
    explicit ParticleRecipe(const std::string& file) : ParticleRecipe(file, readPropertyList(file)) {}
    ParticleRecipe(const std::string& file, const Value& list)
        : lifeRange(pair(list["life"])),
          angleRange(pair(list["angle"])),
          speedRange(pair(list["speed"])),
          spinRange(pair(list["spin"])),
          scaleRange(pair(list["scale"])),
          spread(pair(list["spread"])),
          gravity(pair(list["gravity"])),
          rate(list["rate"].asFloat()),
          burst(list["burst"].asFloat()),
          duration(list["duration"].asFloat()),
          drag(list["drag"].asFloat()),
          sizes(list["sizes"]),
          opacities(list["opacities"]),
          blend(list["additive"].asBool() ? Blend::Additive : Blend::Normal) {
        for (const Value& colour : list["colours"].asArray()) {
            const int rgb = colour.asInt();
            colours.push_back(
                {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)});
        }
        // draw() divides by the life, and spawn() takes a remainder by the number of colours, so
        // neither may be zero.
        if (lifeRange.x <= 0 || lifeRange.y <= 0 || sizes.values.empty() || opacities.values.empty() ||
            colours.empty()) {
            throw DataError(file, "a particle list needs a life, sizes, opacities and colours");
        }
        picture = Frame::fromFile(list["texture"].asString());
    }

    Vec2 lifeRange, angleRange, speedRange, spinRange, scaleRange, spread, gravity;
    float rate, burst, duration, drag;
    LifeCurve sizes, opacities;
    Blend blend;
    std::vector<Color> colours;
    Handle<Frame> picture;
};

Particles::Particles(const std::string& listFile) : recipe(cached<ParticleRecipe>(listFile, listFile)) {
    drawsNothing = false;
    updateAlways();
}

void Particles::restart() {
    particles.clear();
    elapsed = 0;
    emitting = true;
}

void Particles::update(float dt) {
    // Held at zero, since a long step with strong drag would otherwise turn the velocity round.
    const float slowing = std::max(1 - recipe.drag * dt, 0.0f);
    for (Particle& particle : particles) {
        particle.age += dt;
        particle.velocity = particle.velocity * slowing + recipe.gravity * dt;
        particle.offset += particle.velocity * dt;
        particle.turn += particle.spin * dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting) emit(dt);
}

void Particles::emit(float dt) {
    // Holds on the first step after construction or restart(). Setting lastPlace here keeps that
    // step from spreading its particles along a line from an old place.
    if (elapsed == 0) {
        random = Random(stage().stepCount() << 32 ^ std::hash<float>()(position().x + 1000 * position().y));
        lastPlace = position();
        owed = recipe.burst;
    }
    // The fraction carries over: at rate 90 and 60 steps a second, 1.5 are owed, one is born, and
    // the 0.5 left makes two due in the next step.
    owed = std::min<float>(owed + recipe.rate * dt, kMaxParticles);
    // Along the way since the last step, so that a fast emitter leaves a line and not clumps.
    const int due = static_cast<int>(owed);
    for (int i = 1; i <= due && particles.size() < kMaxParticles; ++i) {
        spawn(lastPlace + (position() - lastPlace) * (static_cast<float>(i) / due));
    }
    // Births that found no room are dropped as well, so they do not pile up for later.
    owed -= due;
    lastPlace = position();
    elapsed += dt;
    // A negative duration never ends.
    emitting = recipe.duration < 0 || elapsed < recipe.duration;
}

void Particles::spawn(Vec2 birthplace) {
    const auto within = [this](Vec2 range) { return random.between(range.x, range.y); };
    const Vec2 offset{within({-recipe.spread.x, recipe.spread.x}), within({-recipe.spread.y, recipe.spread.y})};
    // The minus makes angles run counterclockwise from the x axis: 90 gives (0, 1), straight up.
    const Vec2 heading = Transform::of({}, -within(recipe.angleRange), {1, 1}).xAxis;
    const float spin = within(recipe.spinRange);
    particles.push_back({birthplace, offset, heading * within(recipe.speedRange), 0, within(recipe.lifeRange),
                         spin == 0 ? 0 : within({0, 360}), spin, within(recipe.scaleRange),
                         recipe.colours[random.next() % recipe.colours.size()]});
}

void Particles::draw(DrawList& list, const Transform& toWindow) {
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.life, across = recipe.sizes.at(share) * particle.scale;
        // The birthplace is in the parent's space, so the emitter's position and scale are undone:
        // born at 80, with the emitter at 100 and scale 2, it lies at -10. The offset is not
        // divided and so grows with the emitter's scale.
        const Vec2 leftBehind = particle.birthplace - position();
        const Vec2 here = Vec2{leftBehind.x / scale().x, leftBehind.y / scale().y} + particle.offset;
        list.add(recipe.picture->texture, {-0.5f, -0.5f, 1, 1}, recipe.picture->uv,
                 toWindow * Transform::of(here, particle.turn, {across, across}),
                 particle.color.faded(recipe.opacities.at(share) * opacity()), recipe.blend);
    }
}

}  // namespace engine
