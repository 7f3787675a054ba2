// The score, its stars, the multiplier's time and the mission's progress.

#include "Classes/Core/BoardConstants.h"
#include "Classes/Gameplay/Flow/Layout.h"

using namespace engine;

namespace {

constexpr float kLabelScale = 0.4f;

// The bar is centred on the window, and may be wider than it.
float acrossWindow(const Node* topBar, float share) {
    const float window = stage().size().width;
    // Half of what the bar has beyond the window is hidden on the left, and that is added first.
    // With a bar of 800 and a window of 640, a share of 0.5 gives 80 + 320 = 400, the middle of
    // both.
    return (topBar->size().width - window) / 2 + share * window;
}

ProgressBar* addFill(Sprite* frame) {
    return addAt(frame, make<ProgressBar>("fuel_progress_bar_ontop.png", ProgressBar::Fill::Rightwards), kMiddle, 2);
}

Sprite* addStarMarker(Node* fill, float share) {
    // The marker is a child of the fill, so share runs along the bar itself: 0 is its left end and
    // 1 its right.
    Sprite* marker = putPicture(fill, "star_empty_onprogressbar.png", {.at = fill->size().at(share, 0.1f), .z = 1});
    // The filled star lies corner to corner on the empty one and starts hidden, so earning a star
    // only takes making this child visible.
    putPicture(marker, "star_fill_onprogressbar.png",
               {.at = {}, .anchor = Vec2{}, .z = 2, .tag = kTagStarFill, .visible = false});
    return marker;
}

// A hidden, empty stretch of the top bar.
Node* addSection(Node* topBar, float x, float shareOfBoard) {
    // The section is anchored at its bottom middle, so x is the middle of the stretch and not its
    // left edge.
    Node* section = put(topBar, make<Node>(), {.at = {x, 0}, .anchor = kBottomMiddle, .visible = false});
    // The size must be set before children are added, because the callers place them by shares of
    // it. The width is a share of the board, while x is worked out from the window.
    section->setSize({shareOfBoard * _gWorldWidth, topBar->size().height});
    return section;
}

Node* addMultiplierTimeBar(Node* topBar) {
    const float window = stage().size().width;
    // Measured from the bar's left edge. With a bar of 800 and a window of 640 this is 0.51 * 160
    // + 0.52 * 640 = 414.4.
    Node* bar = addSection(topBar, 0.51f * (topBar->size().width - window) + 0.52f * window, 0.51f);
    Sprite* frame = putPicture(bar, "progress_bar_ontop.png",
                               {.at = bar->size().at(0, 0.5f), .anchor = kLeftMiddle, .tag = kTagBarTop});
    addFill(frame)->setTag(kTagBarFill);
    // Placed by its middle on the section's right end, so half of the icon reaches beyond the
    // section.
    putPicture(bar, "icon_x2_score.png", {.at = bar->size().at(1, 0.5f), .tag = kTagPicture});
    return bar;
}

Node* addMissionSection(Node* topBar, float across) { return addSection(topBar, acrossWindow(topBar, across), 0.24f); }

void addMissionLabel(Node* bar, const char* text, int tag, float across, Vec2 anchor) {
    putText(bar, kWhiteFont, text,
            {.at = bar->size().at(across, 0.55f), .anchor = anchor, .scale = kLabelScale, .z = 2, .tag = tag});
}

// A mission that counts something towards its icon.
struct CountingBar {
    // Only the picture must be given. The other values suit the dragon and animal bars, and a
    // caller names just those in which its bar differs.
    const char* picture;
    float across = 0.75f, iconAcross = 0.66f;
    const char* text = "0";
    float labelAcross = 0;
    Vec2 labelAnchor = kLeftMiddle;
};

Node* addCountingBar(Node* topBar, const CountingBar& look) {
    Node* bar = addMissionSection(topBar, look.across);
    putAnimation(bar, "Topbar",
                 {.at = bar->size().at(look.iconAcross, 0.5f), .scale = 1.2f, .tag = kTagMissionIconAnim});
    putPicture(bar, look.picture, {.at = bar->size().at(1, 0.5f), .anchor = kRightMiddle});
    addMissionLabel(bar, look.text, kTagMissionLabel, look.labelAcross, look.labelAnchor);
    return bar;
}

// Unlike the counting bars, this one has no animated icon, and its label is tagged kTagScoreLabel,
// so a search for kTagMissionLabel finds nothing in it. The label is held at its right end, so a
// longer score grows to the left.
Node* addTargetBar(Node* topBar) {
    Node* bar = addMissionSection(topBar, 0.75f);
    putPicture(bar, "object_mission_requiredscore.png", {.at = bar->size().at(0.05f, 0.5f)});
    addMissionLabel(bar, "0", kTagScoreLabel, 0.95f, kRightMiddle);
    return bar;
}

}  // namespace

// All the mission sections are built whatever the mission is, and all start hidden. They lie on
// nearly the same stretch of the bar, so no more than one should be shown at a time.
void ScreenGameplay::createTopBar() {
    Sprite* bar = putPicture(this, "board_red_top.png",
                             {.at = winSize.at(0.5f, 1), .anchor = kTopMiddle, .z = kLayerTopBar, .tag = kTagBoardTop});
    const float height = bar->size().height;

    scoreBar = putPicture(bar, "progress_bar_ontop.png", {.at = {acrossWindow(bar, 0.42f), 0.55f * height}});
    scoreBarProgress = addFill(scoreBar);
    // The stars stand at a fifth, a half and the very end of the bar, so whatever fills it has to
    // bring each star's score to the same share.
    starMarker1 = addStarMarker(scoreBarProgress, 0.2f);
    starMarker2 = addStarMarker(scoreBarProgress, 0.5f);
    starMarker3 = addStarMarker(scoreBarProgress, 1);
    multiplierTimeBar = addMultiplierTimeBar(bar);

    topBarClearOnTop = addCountingBar(
        bar, {.picture = "object_mission_clearontop.png", .across = 0.74f, .iconAcross = 0.7f, .text = "1/6"});
    topBarDragon = addCountingBar(bar, {.picture = "object_mission_dragon.png"});
    topBarRequiredScore = addTargetBar(bar);
    topBarRescueAnimal = addCountingBar(bar, {.picture = "object_mission_rescueanimal.png"});
    // The time is held by its middle, so it stays centred when it drops from two digits to one.
    topBarTimer =
        addCountingBar(bar, {.picture = "object_mission_timer.png", .labelAcross = 0.2f, .labelAnchor = kMiddle});

    // The score belongs to the screen and not to the bar, so its place is in window units. With a
    // bar 100 high and a window of 960 it stands at 920.
    labelScore = putText(this, kWhiteFont, "0",
                         {.at = {0.04f * winSize.width, winSize.height - 0.4f * height},
                          .anchor = kLeftMiddle,
                          .scale = kLabelScale,
                          .z = kLayerTopBar,
                          .tag = kTagScoreLabel});
}
