#include "Classes/Core/Sounds.h"

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/SimpleAudioEngineCustom.h"
#include "engine/platform/Platform.h"

bool isSoundOn() { return MyDataUser::getInstance()->getSound() != 0; }

bool isMusicOn() { return MyDataUser::getInstance()->getMusic() != 0; }

void playSound(const std::string& file) {
    if (isSoundOn()) engine::audio().playEffect(file, false);
}

void playVoice(const std::string& file) {
    if (isSoundOn()) SimpleAudioEngineCustom::getInstance()->playEffectWithCondition(file);
}

void playClick() { playSound("sound/sound_btn_click.wav"); }

void playBoardSound() { playSound("sound/sound_board_show.wav"); }

void playMusic(const std::string& file) {
    if (!isMusicOn()) return;
    engine::audio().stopMusic();
    engine::audio().playMusic(file);
}
