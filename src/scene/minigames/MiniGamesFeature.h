#pragma once
// The mini-games: the hub's tab page and the games hung on its tiles, each game a full-screen screen
// of its own wired into its manager.
namespace scene {

struct SceneContext;

void AddMiniGamesFeature(SceneContext& context);

}  // namespace scene
