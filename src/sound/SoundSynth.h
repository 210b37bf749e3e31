#pragma once
// Builds the game's interface sounds at start-up from sine partials, FM bells, envelopes and filtered
// noise, so no audio file ships with the game. Each sound is a fixed recipe with fixed noise seeds:
// the same samples on every run. Samples are mono 44.1 kHz floats with their peak below full scale.
#include "platform/audio/AudioClip.h"

class SoundSynth {
public:
    // Each clip is named after what plays it: "tick" for the strip, the interface cue's name for the
    // others ("click", "openCase", ...; Reveal is "openOverview").
    static platform::AudioClipPtr Tick();
    static platform::AudioClipPtr Click();
    static platform::AudioClipPtr Click2();
    static platform::AudioClipPtr OpenCase();
    static platform::AudioClipPtr OpenPack();
    static platform::AudioClipPtr Reveal();
    // "levelUp": the notice of a new level.
    static platform::AudioClipPtr LevelUp();
};
