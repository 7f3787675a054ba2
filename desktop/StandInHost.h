#pragma once

#include <deque>
#include <string>

#include "desktop/Overlays.h"
#include "engine/platform/Host.h"

// Answers the game's calls where there is no phone: it has no adverts, no accounts and no store, and says so.
class StandInHost : public engine::Host {
public:
    // Makes one the platform's host, until the game ends.
    static StandInHost& install();

    bool call(const engine::HostCall& call) override;

    // Input goes on to the game unless one of the host's boards covers it.
    void touchBegan(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    void backPressed();

    // Once a frame. The game hears from the host only in here, never inside one of its own calls.
    void advance(float realSeconds);
    bool holdsGame() const { return showing<Intermission>(); }
    // What to draw over the game; null when there is nothing.
    engine::Node* overlay() const { return shown; }

private:
    template <class Kind>
    bool showing() const {
        return dynamic_cast<Kind*>(shown.get());
    }
    bool coversGame() const { return showing<Intermission>() || showing<Leaderboard>(); }
    void show(Overlay* next);
    // Shown at once when nothing else is up, and otherwise after what is.
    void notify(const std::string& frameName);
    void tellOfProgress();
    void close();

    engine::Handle<Overlay> shown;
    float secondsShown = 0;
    bool videoToAnnounce = false, toldOfDamage = false, toldOfWaiting = false, toldOfOff = false;
    std::deque<std::string> noticesWaiting;
};
