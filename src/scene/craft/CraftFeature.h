#pragma once
// The craft-up: its panel beside the candidate list on the inventory page, wired to CraftSystem.
// Build it after the inventory, whose page it goes on.
namespace scene {

struct SceneContext;

void AddCraftFeature(SceneContext& context);

}  // namespace scene
