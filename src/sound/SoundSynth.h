#pragma once
// Builds the game's interface sounds at start-up from sine partials, FM bells, envelopes and filtered
// noise, so no audio file ships with the game. Each sound is a fixed recipe with fixed noise seeds:
// the same samples on every run. Samples are mono 44.1 kHz floats with their peak below full scale.
#include "cases/AudioManager.h"
#include "platform/audio/AudioClip.h"

class SoundSynth {
public:
    // Named after the cue ("click", "openCase", ...).
    static platform::AudioClipPtr Cue(AudioManager::Clip clip);
    // The strip tick, named "tick".
    static platform::AudioClipPtr Tick();

    static platform::AudioClipPtr Click();
    static platform::AudioClipPtr Click2();
    static platform::AudioClipPtr OpenCase();
    static platform::AudioClipPtr OpenPack();
    static platform::AudioClipPtr Reveal();
};
