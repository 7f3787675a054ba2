#pragma once

#include <string>

#include "engine/Engine.h"

// A titled page over the darkened home background, from which the back button and the back key lead home again.
// It draws from the home menu's sheets.
class HomePage : public engine::Layer {
public:
    void onKeyReleased(int code) override;

protected:
    enum Depth { kDepthBackground, kDepthContent, kDepthFrame, kDepthControls };

    explicit HomePage(const std::string& titleFrame);
    // Hangs a view under the title, with its upper and lower edges hidden behind the scenery.
    void addFramed(engine::ScrollView* view);

    engine::Size winSize;

private:
    void selectButton(engine::Button* sender);

    engine::Menu* menuBack;
};
