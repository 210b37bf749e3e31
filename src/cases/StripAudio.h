#pragma once
// Sits on the trigger at a roulette strip's marker and asks AudioManager for a tick whenever a cell's
// collider enters it, so the ticks slow down with the strip.
#include "platform/core/Component.h"
#include "platform/physics/ITriggerHandler2D.h"

class StripAudio : public platform::ComponentOf<StripAudio>, public platform::ITriggerHandler2D {
public:
    void OnTriggerEnter2D(platform::BoxCollider2D& other) override;
};
