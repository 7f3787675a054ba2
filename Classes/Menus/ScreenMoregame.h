#pragma once

#include "Classes/Menus/HomePage.h"

// Our other games, each leading to its store page.
class ScreenMoregame : public HomePage {
public:
    static engine::Scene* scene() { return engine::Scene::around(create()); }
    static ScreenMoregame* create() { return engine::make<ScreenMoregame>(); }
    ScreenMoregame();

private:
    void createScreen();
    void selectedItemEvent(engine::ListView* sender, engine::ListView::Selection eventType);
    void reviewGame(int index);
};
