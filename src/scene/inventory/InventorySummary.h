#pragma once
// The tool bar's line of what the inventory holds: its total worth at the stored prices and its
// count of entries, rewritten when the inventory changes or the language does, never per frame.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class Text;
}

class InventoryEngine;

namespace scene {

class InventorySummary : public platform::ComponentOf<InventorySummary> {
public:
    platform::Text* line = nullptr;

    void Follow(InventoryEngine& inventory);
    void Refresh();

private:
    InventoryEngine* source = nullptr;
    platform::Subscription changed;
    platform::Subscription language;
};

}  // namespace scene
