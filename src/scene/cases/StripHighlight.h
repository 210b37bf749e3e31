#pragma once
// Lights the strip cell under the marker while a spin slows down, so the player watches the drop
// arrive: a glow in the cell's rarity colour and a bright frame that ride along with the strip and
// grow stronger as it slows. It only looks; it neither waits for nor changes anything of the spin.
#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Image;
class Rigidbody2D;
}  // namespace platform

class CaseLogic;

namespace scene {

class StripHighlight : public platform::ComponentOf<StripHighlight> {
public:
    // Faster than this (units per second) the cells pass too quickly to single one out.
    static constexpr float LitBelowSpeed = 2400;

    CaseLogic* logic = nullptr;
    platform::GameObject* strip = nullptr;
    // A child of the strip's parent, drawn above the strip; its "Glow" child takes the cell's colour.
    platform::GameObject* litCell = nullptr;

    // The lit cell's index, or -1 while nothing is lit.
    int LitIndex() const { return litIndex; }

    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void Light(int cell, float strength);

    platform::Rigidbody2D* body = nullptr;
    int litIndex = -1;
};

}  // namespace scene
