#include "scene/craft/CraftFeature.h"

#include "inventory/InventoryEngine.h"
#include "platform/widgets/Button.h"
#include "scene/common/SceneContext.h"
#include "scene/craft/CraftPanel.h"
#include "ui/Closable.h"

namespace scene {

void AddCraftFeature(SceneContext& context) {
    InventoryEngine& inventory = *context.managers.inventory;
    const CraftPanelParts panel = BuildCraftPanel(*inventory.inventory);
    // Escape leaves the craft mode as the panel's cancel control does.
    panel.panel->AddComponent<Closable>(panel.cancelButton);
    WireCraftPanel(*context.managers.craft, inventory, panel);
}

}  // namespace scene
