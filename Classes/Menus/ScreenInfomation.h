/*
 * Combines an endless climbing action with an update that watches for the moment to start the
 * picture over.
 */
#pragma once

#include "Classes/Menus/HomePage.h"

// The about page, whose picture rolls upwards without end.
class ScreenInfomation : public HomePage {
public:
    static engine::Scene* scene() { return engine::Scene::around(create()); }
    static ScreenInfomation* create() { return engine::make<ScreenInfomation>(); }
    ScreenInfomation();

    void update(float dt) override;

private:
    void createScreen();
    void delayContentDone();

    // Kept because update compares the picture's place with this view's height.
    engine::ScrollView* scrollAbout = nullptr;
    engine::Sprite* imageAbout = nullptr;
};
