// Lives come back here and nowhere else: by the second while the map is shown, and all at once for the time away.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Menus/ScreenChooseLevel.h"

using namespace engine;

namespace {
// The timer and the wall clock do not tick together; they may be this far apart without any time being missed.
constexpr int kClockSlack = 2;

// A damaged record may hold any time at all: one too far off to subtract counts as the furthest there is.
int64_t secondsFrom(int64_t then, int64_t now) {
    int64_t elapsed = 0;
    if (!__builtin_sub_overflow(now, then, &elapsed)) return elapsed;
    return then < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

void ScreenChooseLevel::loadLives() {
    const MyDataUser::Change change;
    MyDataUser* record = MyDataUser::getInstance();
    _lives = std::clamp(record->getLife(), 0, kMaxLives);
    if (_lives != record->getLife()) record->setLife(_lives);
    if (_lives == kMaxLives) record->setSecond(kSecondsPerLife);
    setCountdown(std::clamp(record->getSecond(), 0, kSecondsPerLife));
    _countedUntil = wallClock().seconds();
    creditLives(secondsFrom(record->getEndTime(), _countedUntil));
}

// A clock that was set back gives nothing and takes nothing.
void ScreenChooseLevel::creditLives(int64_t elapsed) {
    if (_lives == kMaxLives || elapsed < 0) return;
    const int left = _minutes * 60 + _seconds - static_cast<int>(elapsed % kSecondsPerLife);
    const bool ranOut = left <= 0;
    setCountdown(ranOut ? left + kSecondsPerLife : left);
    const int64_t earned = elapsed / kSecondsPerLife + (ranOut ? 1 : 0);
    if (earned > 0) addLives(static_cast<int>(std::min<int64_t>(earned, kMaxLives)));
}

// No timer ticks while the game is in the background, but that time counts as any other time away does.
void ScreenChooseLevel::catchUpWithClock() {
    const int64_t missed = wallClock().seconds() - _countedUntil;
    if (std::abs(missed) <= kClockSlack) return;
    _countedUntil += missed;
    creditLives(missed);
}

void ScreenChooseLevel::countSecond() {
    ++_countedUntil;
    if (_lives == kMaxLives) return;
    const int left = _minutes * 60 + _seconds - 1;
    setCountdown(left < 0 ? kSecondsPerLife : left);
    if (left < 0) addLives(1);
}

// The countdown is stored with the lives, or a game that ended on the map would count the same time again.
void ScreenChooseLevel::addLives(int count) {
    const MyDataUser::Change change;
    _lives = std::min(_lives + count, kMaxLives);
    if (_lives == kMaxLives) setCountdown(kSecondsPerLife);
    MyDataUser::getInstance()->setLife(_lives);
    storeCountdown();
    showLives();
}

void ScreenChooseLevel::setCountdown(int seconds) {
    _minutes = seconds / 60;
    _seconds = seconds % 60;
    showLives();
}

void ScreenChooseLevel::storeCountdown() {
    const MyDataUser::Change change;
    MyDataUser::getInstance()->setEndTime(wallClock().seconds());
    MyDataUser::getInstance()->setSecond(_minutes * 60 + _seconds);
}

void ScreenChooseLevel::showLives() {
    _labelLife->setText(std::to_string(_lives));
    _labelTime->setText(_lives == kMaxLives ? "Full" : format("%02i:%02i", _minutes, _seconds));
}
