/*
 * Puts the player's sound and music switches in front of the audio engine. The switches are read
 * from MyDataUser at each call, so a change holds from the next sound on.
 */
#include "Classes/Core/Sounds.h"

#include <cstdlib>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/SimpleAudioEngineCustom.h"
#include "engine/platform/Platform.h"

bool isSoundOn() { return MyDataUser::getInstance()->getSound() != 0; }

bool isMusicOn() { return MyDataUser::getInstance()->getMusic() != 0; }

void playSound(const std::string& file) {
    if (isSoundOn()) engine::audio().playEffect(file, false);
}

void playVoice(const std::string& file) {
    // Shares its cool-down with playCheer(), so either can silence the other.
    if (isSoundOn()) SimpleAudioEngineCustom::getInstance()->playEffectWithCondition(file);
}

void playCheer() {
    if (isSoundOn()) playVoice(lrand48() % 2 == 0 ? "sound/sound_mc_ohyeah.wav" : "sound/sound_mc_yeah.wav");
}

void playClick() { playSound("sound/sound_btn_click.wav"); }

void playBoardSound() { playSound("sound/sound_board_show.wav"); }

void playMusic(const std::string& file) {
    // Leaves before stopMusic(), so a call with music off does not touch what is playing.
    if (!isMusicOn()) return;
    engine::audio().stopMusic();
    engine::audio().playMusic(file);
}
