#pragma once

#include <string>

#include "Classes/Menus/PromotionListener.h"
#include "engine/Engine.h"

// The home menu. Every road into play passes here, so it also registers the art that later scenes draw from.
class ScreenStart : public engine::Layer, public PromotionListener {
public:
    static engine::Scene* scene();
    static ScreenStart* create();
    ScreenStart();

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(int code) override;

private:
    enum Depth { kDepthScenery, kDepthMenus, kDepthBoards };

    // ScreenStart.cpp
    void createScreen();
    void createScenery();
    void createMenuMain();
    void createActions();
    void updateActionButton(float dt);
    void selectButtonOnMenuMain(engine::Button* sender);
    void removeDataTexture();

    // HomeSubMenus.cpp
    void createSubMenus();
    void switchSubMenu(bool play);
    void animationEvent(engine::Armature* armature, engine::MovementEvent movementType,
                        const std::string& movementName);
    void actionOpenModeDone();
    void actionCloseModeDone();
    void actionOpenSettingDone();
    void actionCloseSettingDone();
    void openSubMenu();
    void selectButtonOnMenuPlayMode(engine::Button* sender);
    void selectButtonOnMenuSetting(engine::Button* sender);

    // HomeBoards.cpp
    void createBoards();
    void showBoard(engine::Sprite* board);
    void selectButtonOnMenuBoardQuitGame(engine::Button* sender);
    void selectButtonOnMenuBoardRateGame(engine::Button* sender);

    engine::Size winSize;
    engine::Armature *armatureTitle{}, *armatureCharacter{}, *armatureWaterfall{};
    engine::Armature *armatureMode{}, *armatureSetting{};  // each is shown only while it opens or closes its sub-menu
    bool isChangingScene = false;
    bool isPlayPressedLast = false;  // rather than Setting
    bool isMenuReady = true;         // no sub-menu is opening or closing
    engine::Menu *menuMain{}, *menuPlayMode{}, *menuSetting{};
    engine::Sprite *spriteDim{}, *boardQuitGame{}, *boardRateGame{};
    engine::Menu *menuBoardQuitGame{}, *menuBoardRateGame{};
    engine::Handle<engine::Action> actionButtonJelly, actionShowBoard;
};
