#include "desktop/StandInHost.h"

#include <algorithm>
#include <sstream>

#include "Classes/Host/HostCallbacks.h"
#include "engine/Engine.h"
#include "engine/data/Store.h"
#include "engine/data/Value.h"

using namespace engine;

namespace {

constexpr const char* kBestScoreKey = "Desktop leaderboard";
// Time in which nothing was drawn does not count as watching.
constexpr float kLongestFrame = 0.25f;

std::string describe(const HostCall& call) {
    std::ostringstream text;
    text << call.method << std::boolalpha;
    for (const HostCall::Argument& argument : call.arguments) {
        std::visit([&](const auto& value) { text << ' ' << value; }, argument);
    }
    return text.str();
}

const char* notSaving(Store::Unsaved why) {
    switch (why) {
        case Store::Unsaved::File:
            return "desktop_notice_not_saving_file.png";
        case Store::Unsaved::Held:
            return "desktop_notice_not_saving_held.png";
        case Store::Unsaved::Locks:
            return "desktop_notice_not_saving_locks.png";
        case Store::Unsaved::Appeared:
            return "desktop_notice_not_saving_appeared.png";
        case Store::Unsaved::Folder:
            break;
    }
    return "desktop_notice_not_saving.png";
}

int bestSubmitted() { return Value(store().get(kBestScoreKey)).asInt(); }

void submit(int score) {
    if (score > bestSubmitted()) store().set(kBestScoreKey, std::to_string(score));
}

}  // namespace

StandInHost& StandInHost::install() {
    platform().host = std::make_unique<StandInHost>();
    auto& host = static_cast<StandInHost&>(*platform().host);
    // Its pictures must go before the display does.
    atShutDown([&host] { host.shown = nullptr; });
    return host;
}

// Analytics, interstitials and the rate prompt end in the log.
bool StandInHost::call(const HostCall& call) {
    logLine("host: %s", describe(call).c_str());
    if (call.method == "loadRewardInterstitial") videoToAnnounce = true;
    if (call.method == "displayRewardInterstitial") show(make<Intermission>());
    if (call.method == "submitScore") submit(std::get<int>(call.arguments.at(0)));
    if (call.method == "showLeaderBoard") show(make<Leaderboard>(bestSubmitted()));
    if (call.method == "showShareJNI") notify("desktop_notice_share.png");
    if (call.method == "openURL") notify("desktop_notice_store.png");
    return call.method == "checkInternet";
}

void StandInHost::touchBegan(const Touch& touch) {
    if (!coversGame()) stage().touchBegan(touch);
}

void StandInHost::touchEnded(const Touch& touch) {
    if (showing<Leaderboard>()) return close();
    stage().touchEnded(touch);
}

void StandInHost::backPressed() {
    if (coversGame()) return close();
    stage().keyReleased(kKeyBack);
}

void StandInHost::advance(float realSeconds) {
    tellOfProgress();
    if (shown) {
        secondsShown += std::min(realSeconds, kLongestFrame);
        shown->pose(secondsShown);
        if (secondsShown >= shown->duration()) {
            if (showing<Intermission>()) interstitialAdsCompleted();
            close();
        }
    }
    if (!shown && !noticesWaiting.empty()) {
        show(make<Notice>(noticesWaiting.front()));
        noticesWaiting.pop_front();
    }
    if (std::exchange(videoToAnnounce, false)) interstitialAdsAvailable();
}

// A notice that a board comes over is shown again, from its start, once the board has gone.
void StandInHost::show(Overlay* next) {
    if (const auto* notice = dynamic_cast<const Notice*>(shown.get())) noticesWaiting.push_front(notice->picture());
    close();
    shown = next;
    secondsShown = 0;
    shown->pose(0);
}

// One that is up or waiting already is not said twice.
void StandInHost::notify(const std::string& frameName) {
    const auto* notice = dynamic_cast<const Notice*>(shown.get());
    if ((notice && notice->picture() == frameName) || std::ranges::count(noticesWaiting, frameName)) return;
    shown ? noticesWaiting.push_back(frameName) : show(make<Notice>(frameName));
}

// The terminal hears of these from the store; a player who started the game from a menu sees them here, once a run.
void StandInHost::tellOfProgress() {
    const Store& record = store();
    if (!toldOfDamage && !record.movedAsideTo().empty()) {
        toldOfDamage = true;
        notify("desktop_notice_damaged.png");
    }
    // Off stays so for the run, and may come after values have waited; what waits may yet be written by itself.
    if (!toldOfOff && record.saving() == Store::Saving::Off) {
        toldOfOff = toldOfWaiting = true;
        notify(notSaving(record.unsavedBecause()));
    } else if (!toldOfWaiting && record.saving() == Store::Saving::Waiting) {
        toldOfWaiting = true;
        notify("desktop_notice_saving_later.png");
    }
}

// Watched out or skipped, the next video is ready at once.
void StandInHost::close() {
    if (showing<Intermission>()) videoToAnnounce = true;
    shown = nullptr;
}
