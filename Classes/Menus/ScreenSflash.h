#pragma once

#include "engine/Engine.h"

// The splash: shows the logo while sounds and sheets load, then hands over to the home menu.
class ScreenSflash : public engine::Layer {
public:
    static engine::Scene* scene();
    static ScreenSflash* create();
    ScreenSflash();

    void onExit() override;

private:
    void setKey();
    void createScreen();
    void createActions();
    void loadingResource(float dt);
    void loadingCallBack(engine::Texture* texture);
    void changeScreen();

    engine::Size winSize;
    engine::Handle<engine::Action> actionRay;
    engine::Sprite *spriteRay{}, *spriteLogo{};
    int numberOfSprite;
    int numberOfLoadedSprite = 0;
};
