#pragma once
// Binds one inventory cell to the entry it shows: names the cell's object with the entry's index
// (how a tap finds its entry again) and shows a case (icon, Gold or Silver tint, name) or an item
// with its badges, stickers, charm and the shooting-range marker. A tap opens the action panel.
#include "inventory/ItemCellBinder.h"
#include "platform/widgets/PointerHandlers.h"

// The cell takes the click itself rather than through a Button: copies of a cell carry no
// listeners, and this way every pooled copy answers taps without re-wiring.
class InventoryCallback : public platform::ComponentOf<InventoryCallback, ItemCellBinder>,
                          public platform::IPointerClickHandler {
public:
    void ScrollCellIndex(int index);
    void CreateCase(const mainDBTypes::CaseInfo& caseInfo);
    void OnMessage(std::string_view name, int argument) override;
    void OnPointerClick(const platform::PointerEventData& event) override;
};
