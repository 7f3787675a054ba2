/*
 * Fakes of the platform's clock, sound and host that note what the game asks for instead of doing
 * it. Tests read the notes back, and steer the game through `now` and `online`.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

struct SetClock : engine::WallClock {
    int64_t milliseconds() const override { return static_cast<int64_t>(now * 1000); }

    double now = 0;  // seconds since 1970
};

struct RecordingAudio : engine::Audio {
    void preloadMusic(const std::string& file) override { preloaded.push_back(file); }
    // Counts a start even when the same file is already playing, so a needless restart shows up in
    // `musicStarts`.
    void playMusic(const std::string& file) override { music = file, ++musicStarts; }
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    void preloadEffect(const std::string& file) override { preloaded.push_back(file); }
    unsigned playEffect(const std::string& file, bool loop) override {
        played.push_back(file);
        // Filed under the id that is returned below, so that stopEffect() finds it and `loops`
        // holds just those not yet stopped. Ids start at 1, and stopping an effect that does not
        // loop changes nothing here.
        if (loop) loops[lastId + 1] = file;
        return ++lastId;
    }
    void stopEffect(unsigned id) override { loops.erase(id); }

    // `name` is such as "btn_click".
    long count(const std::string& name) const { return std::ranges::count(played, "sound/sound_" + name + ".wav"); }

    std::string music;
    int musicStarts = 0;
    bool musicPaused = false;
    std::vector<std::string> preloaded, played;
    std::map<unsigned, std::string> loops;
    unsigned lastId = 0;
};

struct RecordingHost : engine::Host {
    bool call(const engine::HostCall& call) override;

    long count(const std::string& call) const { return std::ranges::count(calls, call); }

    bool online = true;
    std::vector<std::string> calls;  // such as "logEventFinishGame(WorldMode, 3, true)" and "showLeaderBoard()"
};
