#pragma once
// The overview's controls after a case opening: "Sell for 12.50 G" and "Open another" (or "Buy
// another"), wired to the inventory, the case screen and the shop's purchase panel.
namespace scene {

struct SceneContext;

// After the overview, the case screen and the shop are built.
void AddDropActionsFeature(SceneContext& context);

}  // namespace scene
