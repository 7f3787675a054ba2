/*
 * Provides a page whose content is added once, in the constructor, and never changes.
 */
#pragma once

#include "Classes/Menus/HomePage.h"

class ScreenHelp : public HomePage {
public:
    static engine::Scene* scene() { return engine::Scene::around(create()); }
    static ScreenHelp* create() { return engine::make<ScreenHelp>(); }
    ScreenHelp();

private:
    void createScreen();
};
