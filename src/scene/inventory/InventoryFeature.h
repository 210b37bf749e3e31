#pragma once
// The inventory: its tab page with the selection list and the craft panel, and the action panel a tap
// on an entry opens, wired to InventoryEngine.
namespace scene {

struct SceneContext;

void AddInventoryFeature(SceneContext& context);
// After the tab bar is built: its page switches end the inventory's selection mode.
void LinkInventoryToTabBar(SceneContext& context);

}  // namespace scene
