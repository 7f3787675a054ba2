/*
 * Rolls the about picture through a scroll view. It rests for two seconds so that its beginning
 * can be read, then climbs half a window height every ten seconds.
 */
#include "Classes/Menus/ScreenInfomation.h"

#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {
constexpr float kStillSeconds = 2;
}  // namespace

ScreenInfomation::ScreenInfomation() : HomePage("tittle_about.png") {
    createScreen();
    scheduleUpdate();
    imageAbout->run(act::after(kStillSeconds, [this] { delayContentDone(); }));
}

void ScreenInfomation::createScreen() {
    scrollAbout = make<ScrollView>(Size{winSize.width, 0.75f * winSize.height});
    imageAbout = addAt(scrollAbout->content(), make<Sprite>("content_about.png"), {0.5f, 0.94f});
    imageAbout->setAnchor({0.5f, 1});
    addFramed(scrollAbout);
}

void ScreenInfomation::delayContentDone() { imageAbout->run(act::forever(act::moveBy(10, {0, winSize.height / 2}))); }

void ScreenInfomation::update(float) {
    // Once its lower edge is above the view the picture is out of sight, and its top starts again
    // at 5% of the window's height.
    if (imageAbout->boundingBox().y > scrollAbout->size().height) imageAbout->setPosition(winSize.at(0.5f, 0.05f));
}
