#pragma once
// The shooting range's shot, synthesised like the interface sounds: a sharp crack of broadband
// noise over a falling low thump, with a short tail of the range's echo. Same samples every run.
#include "platform/audio/AudioClip.h"

class RangeSounds {
public:
    // Named "shot".
    static platform::AudioClipPtr Shot();
};
