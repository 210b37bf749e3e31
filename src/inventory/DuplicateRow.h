#pragma once
// One row of the duplicates confirmation: the copy's picture, rarity tint, name (with StatTrack)
// and stored price, bound by position in the panel's list.
#include "platform/core/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class DuplicateSalePanel;

class DuplicateRow : public platform::ComponentOf<DuplicateRow> {
public:
    const DuplicateSalePanel* panel = nullptr;
    platform::Image* icon = nullptr;
    platform::Image* rarity = nullptr;
    platform::Text* itemName = nullptr;
    platform::Text* price = nullptr;

    void ScrollCellIndex(int position);
    void OnMessage(std::string_view name, int argument) override;
    void OnCloned(const platform::CloneMap& map) override;
};
