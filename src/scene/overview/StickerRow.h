#pragma once
// Keeps the overview's row of sticker icons without holes: the icons of the stickers an item
// carries (the opaque ones) sit side by side, centred, in slot order. While the fitting controls
// show, every icon goes back over its own numbered slot frame, where the player picks a slot.
#include <array>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace scene {

class StickerRow : public platform::ComponentOf<StickerRow> {
public:
    std::array<platform::Image*, 4> icons{};
    // Each slot's own place, used while the fitting controls show.
    std::array<float, 4> slotX{};
    float pitch = 130;
    platform::GameObject* fittingSlots = nullptr;

    void Arrange();
    void OnAfterFrame() override { Arrange(); }
    void OnCloned(const platform::CloneMap& map) override;
};

}  // namespace scene
