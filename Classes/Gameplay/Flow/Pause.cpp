// The pause board, its two switches, and the back key.

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Gameplay/Flow/Layout.h"
#include "Classes/Host/CallJavaFromCHelper.h"
#include "Classes/Host/Firebase.h"
#include "Classes/Objects/BabyDragonCarrayBall.h"
#include "Classes/Objects/Bat.h"

using namespace engine;

// Opens and closes the pause board from its buttons and the back key, and runs the music and sound
// switches. pauseGame and resumeGame each check gameState first, so a press in the wrong state
// does nothing. The switches write the setting, then start or stop what is playing and redraw
// their buttons from the new value.
void ScreenGameplay::createBoardPause() {
    boardPause = addBoard(this, "board_pause.png", kLayerBoards);
    boardPause->setTag(kTagBoardPause);
    menuPause =
        addMenu(boardPause, {
                                {{"btn_close"}, kTagPauseClose, {0.5f, 0.4f}, handledBy(this, &ScreenGameplay::close)},
                                {{"btn_music"}, kTagMusic, {0.4f, 0.6f}, handledBy(this, &ScreenGameplay::music)},
                                {{"btn_sound"}, kTagSound, {0.25f, 0.5f}, handledBy(this, &ScreenGameplay::sound)},
                                {{"btn_retry"}, kTagRetryPause, {0.75f, 0.5f}, handledBy(this, &ScreenGameplay::retry)},
                                {{"btn_home"}, kTagHomePause, {0.6f, 0.6f}, handledBy(this, &ScreenGameplay::home)},
                            });
    // Both buttons are kept because showSwitches changes their pictures whenever the board opens
    // or a switch is pressed.
    itemMusic = menuPause->child<Button>(kTagMusic);
    itemSound = menuPause->child<Button>(kTagSound);
}

void ScreenGameplay::pause(Node*) {
    pauseGame();
    // Level 0 is logged as the endless mode, any other level as the world mode.
    Firebase::logCustomEvent(level != 0 ? "PauseGame_World" : "PauseGame_Endless");
}

void ScreenGameplay::close(Node*) { resumeGame(); }

void ScreenGameplay::onKeyReleased(int code) {
    if (code != kKeyBack) return;
    // An enabled HUD means that play is running, so the key pauses. Otherwise it resumes only if
    // the pause menu can be reached, and in all other cases the key is ignored.
    if (menuHud->isEnabled()) {
        pauseGame();
    } else if (menuPause->isReachable()) {
        resumeGame();
    }
}

void ScreenGameplay::pauseGame() {
    if (gameState != kState_Playing) return;
    playClick();
    // The switches are drawn before the board appears, so it opens with the current settings.
    showSwitches();
    stopPlay(kState_Board);
    popIn(boardPause);
    // The bat and the baby dragon stop only in an endless mission; in the others this call leaves
    // them running. resumeGame and closeAllBoards both release them.
    freezeCarriers(typeMission == kMission_Endless);
    CallJavaFromCHelper::displayInterstitial(false);
}

void ScreenGameplay::resumeGame() {
    if (gameState != kState_Board) return;
    playClick();
    returnToPlay(boardPause);
    freezeCarriers(false);
}

void ScreenGameplay::freezeCarriers(bool frozen) {
    for (Node* carrier : std::initializer_list<Node*>{bat, babyDragonCarrayBall}) {
        frozen ? carrier->pause() : carrier->resume();
    }
}

void ScreenGameplay::showSwitches() {
    setLook(itemMusic, {isMusicOn() ? "btn_music" : "btn_nomusic"});
    setLook(itemSound, {isSoundOn() ? "btn_sound" : "btn_nosound"});
}

void ScreenGameplay::playMissionMusic() {
    // Indexed by typeMission: 0 and 1 share track 1, 2 has track 2, and 3 to 5 share track 3. A
    // new mission type needs an entry here, as at() throws beyond the last one.
    constexpr std::array kTrackOfMission{1, 1, 2, 3, 3, 3};
    playMusic(format("sound/music_bg_gameplay%i.mp3", kTrackOfMission.at(typeMission)));
}

void ScreenGameplay::playMultiplierSound() {
    // The id is kept so that the sound switch can stop this effect while it plays.
    if (isSoundOn()) multiplierSoundId = audio().playEffect("sound/sound_double_score.wav", true);
}

void ScreenGameplay::music(Node*) {
    playClick();
    MyDataUser::getInstance()->setMusic(!isMusicOn());
    // The setting has already been flipped, so isMusicOn now gives the new value: on starts the
    // mission's track, off stops it.
    isMusicOn() ? playMissionMusic() : audio().stopMusic();
    showSwitches();
}

void ScreenGameplay::sound(Node*) {
    playClick();
    MyDataUser::getInstance()->setSound(!isSoundOn());
    // The multiplier's sound runs on while the multiplier lasts, so the switch has to act on it at
    // once: turning sound on midway starts it, turning it off stops it by its id.
    if (scoreMultiplier != kScore_Normal) {
        isSoundOn() ? playMultiplierSound() : audio().stopEffect(multiplierSoundId);
    }
    showSwitches();
}
