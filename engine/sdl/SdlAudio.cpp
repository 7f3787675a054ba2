#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <map>

#include "engine/base/Log.h"
#include "engine/data/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100, kBufferSamples = 1024, kChannels = 32;
// Copies of an effect that start in one buffer add up in phase, and more than a few would clip.
constexpr int kMaxCopiesAtOnce = 3;
constexpr Uint64 kBufferMilliseconds = 1000 * kBufferSamples / kSampleRate + 1;

class SdlAudio : public Audio {
public:
    ~SdlAudio() override {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (const auto& [path, track] : tracks) Mix_FreeMusic(track);
        for (const auto& [path, effect] : effects) Mix_FreeChunk(effect);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& file) override { load(tracks, file, Mix_LoadMUS); }
    void playMusic(const std::string& file) override {
        if (Mix_Music* track = load(tracks, file, Mix_LoadMUS)) Mix_PlayMusic(track, -1);
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

    void preloadEffect(const std::string& file) override { load(effects, file, loadEffect); }
    unsigned playEffect(const std::string& file, bool loop) override {
        Mix_Chunk* effect = load(effects, file, loadEffect);
        const int channel = effect && (loop || mayStart(effect)) ? Mix_PlayChannel(-1, effect, loop ? -1 : 0) : -1;
        return channel < 0 ? 0 : playing[channel] = ++lastId;
    }
    // By id and not by channel: the channel of an effect that has ended may be playing another.
    void stopEffect(unsigned id) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (id != 0 && playing[channel] == id) Mix_HaltChannel(channel);
        }
    }

private:
    struct Burst {
        Uint64 startedAt = 0;
        int copies = 0;
    };
    bool mayStart(const Mix_Chunk* effect) {
        Burst& burst = bursts[effect];
        if (SDL_GetTicks64() - burst.startedAt > kBufferMilliseconds) burst = {SDL_GetTicks64(), 0};
        return ++burst.copies <= kMaxCopiesAtOnce;
    }

    static Mix_Chunk* loadEffect(const char* path) { return Mix_LoadWAV(path); }

    // Kept by full path, so that a file preloaded under either of its names is found under the other.
    template <class Sound>
    static Sound* load(std::map<std::string, Sound*>& loaded, const std::string& file, Sound* (*read)(const char*)) {
        const std::string path = findFile(file);
        const auto [entry, isNew] = loaded.try_emplace(path.empty() ? file : path);
        if (isNew && !path.empty()) entry->second = read(path.c_str());
        if (isNew && !entry->second)
            logWarning("Cannot play %s: %s", file.c_str(), path.empty() ? kUnreadableFile : Mix_GetError());
        return entry->second;
    }

    std::map<std::string, Mix_Music*> tracks;
    std::map<std::string, Mix_Chunk*> effects;
    std::map<const Mix_Chunk*, Burst> bursts;
    std::array<unsigned, kChannels> playing{};
    unsigned lastId = 0;
};

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints eight lines about a card that is not there, and SDL then says the same in one.
void hushAlsa() {
    using Handler = decltype(ignoreComplaint);
    const auto setHandler = reinterpret_cast<int (*)(Handler*)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreComplaint);
}

}  // namespace

std::unique_ptr<Audio> openSoundCard() {
    hushAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        logWarning("No sound: %s", SDL_GetError());
        return std::make_unique<Audio>();
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<SdlAudio>();
}

}  // namespace engine
