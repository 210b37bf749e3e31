#pragma once
// The confirmation before the duplicates are sold: opened from the inventory's tool bar, it lists
// every copy that would go (a row each, in a recycling list) with their number and total, and sells
// exactly what it lists when confirmed. If the inventory changed under it, it lists again instead.
#include <functional>

#include "inventory/DuplicateSale.h"
#include "platform/core/Component.h"

namespace platform {
class Button;
class GameObject;
class RecyclingListView;
class Text;
}  // namespace platform

class DuplicateSalePanel : public platform::ComponentOf<DuplicateSalePanel> {
public:
    platform::GameObject* panel = nullptr;
    platform::RecyclingListView* rows = nullptr;
    platform::Text* countLabel = nullptr;
    platform::Text* totalLabel = nullptr;
    platform::Button* confirmButton = nullptr;
    // Shown in place of the list when there is nothing to sell.
    platform::GameObject* nothingLine = nullptr;
    // Told of every entry the confirmation sold.
    std::function<void(const ItemData& sold)> onItemSold;

    void Open();
    void Confirm();
    void Close();
    const DuplicateSale& Listed() const { return listed; }

private:
    static DuplicateSale FindNow();
    void Show(DuplicateSale sale);

    DuplicateSale listed;
};
