// The two sub-menus that unfold around the Play button, one at a time.

#include <utility>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Host/Firebase.h"
#include "Classes/Menus/MenuParts.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "Classes/Menus/ScreenHelp.h"
#include "Classes/Menus/ScreenInfomation.h"
#include "Classes/Menus/ScreenStart.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {

struct SubMenuButton {
    ButtonLook look;
    int tag;
    Vec2 offset;  // from the Play button
};

// The buttons stand at fixed offsets from the centre: with Play at (360, 600), Endless lies at
// (190, 600) and World at (530, 600). The menu starts hidden, and shows once its opening animation
// has completed.
Menu* makeSubMenu(Vec2 centre, const std::vector<SubMenuButton>& buttons, const Button::Handler& handler) {
    auto* menu = make<Menu>();
    menu->setVisible(false);
    for (const auto& [look, tag, offset] : buttons) {
        menu->addChild(makeButton(look, tag, handler))->setPosition(centre + offset);
    }
    return menu;
}

// The look follows the setting at the moment of the call, so a change must be stored before the
// look is asked for.
ButtonLook musicLook() { return {isMusicOn() ? "btn_music" : "btn_nomusic", "1"}; }

ButtonLook soundLook() { return {isSoundOn() ? "btn_sound" : "btn_nosound", "1"}; }

void showPlaying(Armature* armature, const char* movement) {
    armature->setVisible(true);
    armature->play(movement);
}

}  // namespace

// Needs menuMain with its Play button in place, because both sub-menus and both animations are
// centred on that button.
void ScreenStart::createSubMenus() {
    const Vec2 centre = menuMain->child(kTagMenuStart)->position();
    menuPlayMode =
        makeSubMenu(centre, {{{"btn_endless"}, kTagModeEndless, {-170, 0}}, {{"btn_world"}, kTagModeWorld, {170, 0}}},
                    [this](Button* sender) { selectButtonOnMenuPlayMode(sender); });
    addAt(menuPlayMode->child(kTagModeEndless), make<Sprite>("tittle_endless.png"), {0.5f, 1.25f});
    addAt(menuPlayMode->child(kTagModeWorld), make<Sprite>("tittle_worldmap.png"), {0.5f, 1.25f});
    addChild(menuPlayMode, kDepthMenus);

    menuSetting = makeSubMenu(centre,
                              {{musicLook(), kTagSettingMusic, {0, -160}},
                               {soundLook(), kTagSettingSound, {120, -120}},
                               {{"btn_help"}, kTagSettingHelp, {170, 0}},
                               {{"btn_infomation"}, kTagSettingAbout, {135, 120}}},
                              [this](Button* sender) { selectButtonOnMenuSetting(sender); });
    addChild(menuSetting, kDepthMenus);

    // The slots are the addresses of the two members, so one loop can fill both. The two armatures
    // share a listener, which goes by the name of the movement and not by the sender.
    for (Armature** slot : {&armatureMode, &armatureSetting}) {
        Armature* armature = *slot = addChild(make<Armature>("MainMenu"), kDepthScenery);
        armature->setPosition(centre);
        armature->setListener(std::bind_front(&ScreenStart::animationEvent, this));
        armature->setVisible(false);
    }
}

// Whichever sub-menu is open closes first; the end of that animation opens the other, if the other was asked for.
void ScreenStart::switchSubMenu(bool play) {
    // Stays false until the last animation of this switch has ended. Say Play is pressed while the
    // settings are open: close_setting runs, its end finds isPlayPressedLast true and starts
    // open_mode, and only the end of that sets the flag again. If the settings button is pressed
    // instead, the closing is all there is, and the flag returns when it ends.
    isMenuReady = false;
    isPlayPressedLast = play;
    // Logged only when the settings are about to open, not when this press closes them.
    if (!play && !menuSetting->isVisible()) Firebase::logCustomEvent("Setting");
    if (menuPlayMode->isVisible()) {
        // The real buttons vanish at once and the armature plays the closing in their place; on
        // opening, they appear only after the movement is over.
        menuPlayMode->setVisible(false);
        showPlaying(armatureMode, "close_mode");
    } else if (menuSetting->isVisible()) {
        menuSetting->setVisible(false);
        showPlaying(armatureSetting, "close_setting");
    } else {
        openSubMenu();
    }
}

void ScreenStart::openSubMenu() {
    if (isPlayPressedLast) {
        showPlaying(armatureMode, "open_mode");
    } else {
        showPlaying(armatureSetting, "open_setting");
    }
}

void ScreenStart::animationEvent(Armature* armature, MovementEvent movementType, const std::string& movementName) {
    static constexpr std::pair<const char*, void (ScreenStart::*)()> kEnds[] = {
        {"open_mode", &ScreenStart::actionOpenModeDone},
        {"close_mode", &ScreenStart::actionCloseModeDone},
        {"open_setting", &ScreenStart::actionOpenSettingDone},
        {"close_setting", &ScreenStart::actionCloseSettingDone}};
    // Only the end of a movement moves the menus on; its other events are dropped before the
    // armature is hidden, or it would vanish in mid-play.
    if (movementType != MovementEvent::Complete) return;
    armature->setVisible(false);
    for (const auto& [name, done] : kEnds) {
        if (movementName == name) return (this->*done)();
    }
}

void ScreenStart::actionOpenModeDone() {
    isMenuReady = true;
    menuPlayMode->setVisible(true);
}

// With Play pressed last, the same button has opened and closed this menu, and nothing more is
// due. Otherwise the settings were asked for and open now. actionCloseSettingDone() is the mirror
// image.
void ScreenStart::actionCloseModeDone() {
    isMenuReady = isPlayPressedLast;
    if (!isMenuReady) openSubMenu();
}

void ScreenStart::actionOpenSettingDone() {
    isMenuReady = true;
    menuSetting->setVisible(true);
}

void ScreenStart::actionCloseSettingDone() {
    isMenuReady = !isPlayPressedLast;
    if (!isMenuReady) openSubMenu();
}

void ScreenStart::selectButtonOnMenuPlayMode(Button* sender) {
    playClick();
    // The first tap sets the flag and goes on; one that follows during the fade finds it set and
    // stops here, so the scene is replaced once.
    if (std::exchange(isChangingScene, true)) return;
    // Any tag but kTagModeWorld counts as endless.
    const bool isWorld = sender->tag() == kTagModeWorld;
    stage().replace(ScreenChooseLevel::scene(false, false, isWorld), kSceneFade);
    removeDataTexture();
    Firebase::logCustomEvent(isWorld ? "Map_World" : "Map_Endless");
}

void ScreenStart::selectButtonOnMenuSetting(Button* sender) {
    playClick();
    switch (sender->tag()) {
        case kTagSettingMusic:
            // Flipped before the rest, because musicLook() below must show the new setting.
            MyDataUser::getInstance()->setMusic(!isMusicOn());
            audio().stopMusic();
            playMusic(kMenuMusic);
            return setLook(sender, musicLook());
        case kTagSettingSound:
            MyDataUser::getInstance()->setSound(!isSoundOn());
            return setLook(sender, soundLook());
        case kTagSettingHelp:
            return stage().replace(ScreenHelp::scene(), kSceneFade);
        case kTagSettingAbout:
            return stage().replace(ScreenInfomation::scene(), kSceneFade);
    }
}
