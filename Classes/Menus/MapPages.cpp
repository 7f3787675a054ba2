// The scrolling map: its pages, its level buttons and what lives on it.

#include <cstdlib>

#include "Classes/Core/NodeTags.h"
#include "Classes/Menus/MenuParts.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {

constexpr float kMapHeight = 5320;
constexpr int kLandCount = 5;
// Indexed by mission - 1, so the order is that of the missions: mission 2 gives "dragon".
constexpr const char* kButtonOfMission[] = {"clear", "dragon", "stage", "animal", "timer"};

struct Emitter {
    float scale;
    Vec2 place;
};
constexpr Emitter kEmitters[] = {{0.5f, {508, 4485}}, {1, {81, 4619}}, {1, {510, 4849}}, {0.6f, {230, 5033}}};

constexpr float kBirdExitHeights[] = {0.76f, 0.81f, 0.86f};  // of the window
constexpr float kBirdFlightSeconds = 2;

}  // namespace

std::string ScreenChooseLevel::pageFile(int page) { return format("bg_level/bg_chooselevel_%i.png", page); }

void ScreenChooseLevel::createPages() {
    auto* map = make<Node>();
    map->setSize({_winSize.width, kMapHeight});
    _scrollView = addChild(make<ScrollView>(_winSize, map), kDepthMap);

    // Page 0 lies below the map, and shows only while the map is pulled past its end.
    for (int i = 0; i < kPageCount; ++i) {
        // Page 1 starts at the foot of the map and page 0 a whole page below it. The anchor at the
        // lower edge makes the position that of the page's foot.
        Sprite* page =
            addToMap(Sprite::fromFile(pageFile(i)), {_winSize.width / 2, (i - 1) * kPageHeight}, kDepthPages);
        page->setAnchor({0.5f, 0});
        // How far a page is widened to fill the window: 1.125 for a page 640 wide in a window of
        // 720. createObjectsOnMap() stretches its animations by it, so the pages have to come
        // first. Height is not scaled.
        _mapScaleX = _winSize.width / page->size().width;
        page->setScale(_mapScaleX, 1);
    }

    _menuLevel = addToMap(make<Menu>(), {}, kDepthLevels);
    for (int level = 1; level <= kLevelCount; ++level) createLevelButton(level);
}

void ScreenChooseLevel::createLevelButton(int level) {
    const char* kind = kButtonOfMission[entryOf(level).mission - 1];
    Frame* unlocked = frames().get(format("level_%s_press.png", kind));
    // The names run against the use: the "press" picture is the look of an open level, touched or
    // not, and the "normal" one that of a locked level.
    auto* button = make<Button>(unlocked, unlocked, frames().get(format("level_%s_normal.png", kind)));
    button->setPosition(onMap(entryOf(level).position));
    button->setHandler([this](Button* sender) { selectLevel(sender); });
    _menuLevel->addChild(button, 0, level);

    const int stars = _rateStars[level - 1];
    // A count outside 0 to 3 marks a locked level, which gets neither crown nor number. 0 is an
    // open level without a crown.
    if (stars < 0 || stars > 3) return button->setEnabled(false);
    if (stars > 0) {
        Sprite* crown = addAt(button, make<Sprite>(format("level_star%i.png", stars)), {0.5f, 1.1f}, 2);
        crown->setAnchor({0.5f, 0});
        crown->setTag(kTagLevelStars);
    }
    auto* number = make<BitmapLabel>("bmfont/bmfont_maplevel.fnt", std::to_string(level));
    // The number is a child of the map and not of the button, so its place is worked out from the
    // button's.
    addToMap(number, button->position() + Vec2{0, -30}, kDepthFigures)->setScale(0.7f);
}

void ScreenChooseLevel::createObjectsOnMap() {
    // Each animation belongs to the land on its page, whatever the height of the window.
    for (int land = 1; land <= kLandCount; ++land) {
        // The middle of the land's page, and 12 more: land 2 covers the second page, from 1 to 2
        // page heights, so its middle is at 1.5.
        const Vec2 place = onMap({289, kPageHeight * (land - 0.5f) + 12});
        addToMap(makePlaying("MapAnimation", format("Map_%i", land)), place, kDepthFigures)->setScale(_mapScaleX, 1);
    }
    // The birds get no place yet; relaunchBird() gives them one before each flight.
    for (Armature*& bird : _birds) bird = addToMap(makePlaying("GeneralAnimation", "map_bird"), {}, kDepthFigures);
    // _mapEmitters must not outnumber kEmitters, which is read by the same index.
    for (size_t i = 0; i < _mapEmitters.size(); ++i) {
        _mapEmitters[i] =
            addToMap(make<Particles>("particle/particle_texture_map5.plist"), onMap(kEmitters[i].place), kDepthLevels);
        _mapEmitters[i]->setScale(kEmitters[i].scale);
    }
}

void ScreenChooseLevel::flyBirds() {
    // The offset falls below zero as the map is scrolled up: at -500 the window's lower edge lies
    // at 500 on the map. The birds belong to the map, so this is added to every height meant for
    // the window.
    const float windowBottom = -_scrollView->offset().y;
    logLine("(%f, %f)", _scrollView->offset().x, windowBottom);
    for (size_t i = 0; i < _birds.size(); ++i) {
        relaunchBird(_birds[i], windowBottom);
        // From 50 left of the map to a tenth of the width past the right edge, so that each bird
        // enters and leaves out of sight.
        _birds[i]->run(act::moveTo(kBirdFlightSeconds, _winSize.at(1.1f, kBirdExitHeights[i]) + Vec2{0, windowBottom}));
    }
}

void ScreenChooseLevel::relaunchBird(Node* bird, float windowBottom) {
    // The lift is a random part of a quarter of the window. In one 1000 high it is 0 to 249, and
    // the birds start between 450 and 699 above the lower edge.
    const long lift = lrand48() % static_cast<long>(0.25f * _winSize.height);
    bird->setPosition({-50, windowBottom + 0.45f * _winSize.height + lift});
}
