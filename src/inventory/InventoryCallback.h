#pragma once
// Binds one inventory cell to the entry it shows: names the cell's object with the entry's index
// (how a tap finds its entry again) and shows the entry's picture, name and rarity colour.
#include "platform/core/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class InventoryCallback : public platform::ComponentOf<InventoryCallback> {
public:
    platform::Text* nameText = nullptr;
    platform::Image* icon = nullptr;
    platform::Image* rarityStrip = nullptr;

    void ScrollCellIndex(int index);
    void OnMessage(std::string_view name, int argument) override;
    void OnCloned(const platform::CloneMap& map) override;
};
