/*
 * Builds the desktop host's overlays and poses them. Constructors put the pieces in place once;
 * pose then works out everything that moves from the seconds shown alone, so a skipped or repeated
 * frame leaves no drift.
 */
#include "desktop/Overlays.h"

#include <algorithm>
#include <numbers>

#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {

constexpr Color kNight{0x1a, 0x0b, 0x33}, kAmber{0xff, 0xe0, 0x4a};
constexpr Vec2 kMiddle{0.5f, 0.5f};

Node* addDimmedBoard(Node* overlay, const char* frameName, float dimness) {
    overlay->addChild(make<ColorLayer>(kNight.faded(dimness), overlay->size()));
    return addAt(overlay, make<Sprite>(frameName), kMiddle);
}

// As the game's own boards do.
void popIn(Node* board, float seconds) {
    // Grows from half size and swings into full size; min holds it there after 0.8 seconds.
    board->setScale(0.5f + 0.5f * ease::elasticOut(std::min(seconds / 0.8f, 1.0f)));
}

}  // namespace

// A base is built before the members of its derived class, so the sheet is added before a board or
// sign asks for its frame.
Overlay::Overlay() { frames().addSheet("sprite_sheet_desktop.plist"); }

Intermission::Intermission() : board(addDimmedBoard(this, "desktop_intermission.png", 0.9f)) {
    rays = addAt(board, make<Sprite>("desktop_rays.png"), {0.5f, 0.62f});
    // Has no place yet, as pose sets it for each frame.
    fox = board->addChild(make<Sprite>("desktop_fox.png"));
    coin = addAt(board, make<Sprite>("desktop_coin.png"), {0.83f, 0.2f}, 1);
    bar = addAt(board, make<ProgressBar>("desktop_bar.png", ProgressBar::Fill::Rightwards), {0.5f, 0.2f});
    countdown = addAt(board, makeLettering("", 30), {0.5f, 0.2f});
}

void Intermission::pose(float secondsShown) {
    // The fox hops twice to each second of the count.
    const float swing = std::sin(secondsShown * 2 * std::numbers::pi_v<float>), hop = std::abs(swing);
    popIn(board, secondsShown);
    rays->setRotation(20 * secondsShown);
    fox->setPosition(board->size().at(0.5f, 0.6f) + Vec2{0, 22 * hop});
    fox->setRotation(4 * swing);
    coin->setScale(1 + 0.1f * hop);
    bar->setPercentage(100 * secondsShown / duration());
    // Rounded up, so the count starts at 5 and shows 1 through the last second: at 4.2 seconds 0.8
    // is left, and the bar stands at 84.
    countdown->setText(format("%.0f", std::ceil(duration() - secondsShown)));
}

Leaderboard::Leaderboard(int bestScore) : board(addDimmedBoard(this, "desktop_leaderboard.png", 0.65f)) {
    Label* score = bestScore > 0 ? makeLettering(std::to_string(bestScore), 46) : makeLettering("No score yet", 32);
    addAt(board, score, {0.5f, 0.3f})->setColor(kAmber);
}

void Leaderboard::pose(float secondsShown) { popIn(board, secondsShown); }

Notice::Notice(const std::string& frameName) : name(frameName), sign(addChild(make<Sprite>(frameName))) {
    // Held by the middle of its lower edge, so at the top of the screen it is just out of sight.
    sign->setAnchor({0.5f, 0});
}

void Notice::pose(float secondsShown) {
    constexpr float kSlideSeconds = 0.35f, kGapAbove = 24;
    // The nearer of start and end decides: of 3 seconds, 0.175 and 2.825 both give 0.5, and all
    // between 0.35 and 2.65 gives 1.
    const float out = std::clamp(std::min(secondsShown, duration() - secondsShown) / kSlideSeconds, 0.0f, 1.0f);
    sign->setPosition(size().at(0.5f, 1) - Vec2{0, (sign->size().height + kGapAbove) * ease::backOut(out)});
}

LoneNotice::LoneNotice(const std::string& frameName) : Notice(frameName) {
    // Behind the sign, which the base has already added.
    addChild(make<ColorLayer>(kNight, size()), -1);
}
