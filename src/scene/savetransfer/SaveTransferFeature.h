#pragma once
// The save file screen and its row on the settings page; after an import, the notice that covers
// the game until it is started again.
namespace scene {

struct SceneContext;

// After the settings page: its card's bottom row opens the screen.
void AddSaveTransferFeature(SceneContext& context);

}  // namespace scene
