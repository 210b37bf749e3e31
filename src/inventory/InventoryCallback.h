#pragma once
// Binds one inventory cell to the entry it shows: names the cell's object with the entry's index
// (how a tap finds its entry again) and shows the entry's picture, name and rarity colour. A tap on
// the cell opens the inventory's action panel for that entry.
#include "platform/core/Component.h"
#include "platform/widgets/PointerHandlers.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// The cell takes the click itself rather than through a Button: copies of a cell carry no
// listeners, and this way every pooled copy answers taps without re-wiring.
class InventoryCallback : public platform::ComponentOf<InventoryCallback>, public platform::IPointerClickHandler {
public:
    platform::Text* nameText = nullptr;
    platform::Image* icon = nullptr;
    platform::Image* rarityStrip = nullptr;

    void ScrollCellIndex(int index);
    void OnMessage(std::string_view name, int argument) override;
    void OnCloned(const platform::CloneMap& map) override;
    void OnPointerClick(const platform::PointerEventData& event) override;
};
