#pragma once

#include <string>

namespace engine {

// Plays one piece of music and any number of effects, named as asset files. A file that cannot be played is logged
// once and stays silent. This base class is the back end for a machine without a sound card.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadMusic(const std::string&) {}
    virtual void playMusic(const std::string&) {}  // from its start, looping
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}

    virtual void preloadEffect(const std::string&) {}
    // Returns an id for stopEffect; 0 when nothing plays.
    virtual unsigned playEffect(const std::string&, bool /*loop*/) { return 0; }
    virtual void stopEffect(unsigned) {}
};

}  // namespace engine
