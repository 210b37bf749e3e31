#pragma once
// The bomb code's two sounds, synthesised like the interface sounds: a short keypad beep for every
// digit and, for a planted bomb, two quick arming beeps and a low locking thud. Same samples every run.
#include "platform/audio/AudioClip.h"

class BombSounds {
public:
    // Named "keyPress".
    static platform::AudioClipPtr KeyPress();
    // Named "planted".
    static platform::AudioClipPtr Planted();
};
