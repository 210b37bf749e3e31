#pragma once
// The inventory: its tab page and the action panel a tap on an entry opens, wired to InventoryEngine.
namespace scene {

struct SceneContext;

void AddInventoryFeature(SceneContext& context);

}  // namespace scene
