#pragma once
// Binds one cell of the selection list to a candidate of the current selection mode: shows the
// weapon like an inventory cell plus the marker of a chosen craft input. A tap chooses a craft
// input, or picks the weapon for the sticker or charm and opens the overview to fit it.
#include "inventory/ItemCellBinder.h"
#include "platform/widgets/PointerHandlers.h"

class SelectedInventoryCallback : public platform::ComponentOf<SelectedInventoryCallback, ItemCellBinder>,
                                  public platform::IPointerClickHandler {
public:
    platform::GameObject* selected = nullptr;

    void ScrollCellIndex(int index);
    void OnMessage(std::string_view name, int argument) override;
    void OnCloned(const platform::CloneMap& map) override;
    void OnPointerClick(const platform::PointerEventData& event) override;
};
