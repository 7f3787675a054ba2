#pragma once

#include <string>

bool isSoundOn();
bool isMusicOn();

// Each of these is silent while its switch is off.
void playSound(const std::string& file);
void playVoice(const std::string& file);  // at most one a second
void playCheer();                         // one of the two glad voices
void playClick();
void playBoardSound();
void playMusic(const std::string& file);  // in place of what is playing, from its start
