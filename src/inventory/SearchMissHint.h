#pragma once
// Says so when the inventory has entries but the search shows none of them, so an empty grid is
// not taken for an empty inventory.
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}
class InventoryView;

class SearchMissHint : public platform::ComponentOf<SearchMissHint> {
public:
    InventoryView* view = nullptr;
    platform::GameObject* hint = nullptr;

    void OnFrame() override;
};
