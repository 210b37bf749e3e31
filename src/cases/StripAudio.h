#pragma once
// Sits on the trigger at a roulette strip's marker and asks AudioManager for one tick for every cell
// that moves in under it, so the ticks slow down with the strip. A strip at rest is silent (opening
// the screen puts the strip in place without a sound), and a strip so fast that it carries cells
// past the marker between two physics steps still ticks once for each of them.
#include <cstddef>
#include <optional>

#include "platform/core/Component.h"
#include "platform/physics/ITriggerHandler2D.h"

class StripAudio : public platform::ComponentOf<StripAudio>, public platform::ITriggerHandler2D {
public:
    void OnTriggerEnter2D(platform::BoxCollider2D& other) override;

private:
    // The strip cell (by its place among the strip's cells) that the marker last stood over.
    std::optional<size_t> lastCell;
};
