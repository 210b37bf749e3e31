#pragma once
// The account: its tab page and the top bar's balances, wired to AccountEngine with the one-time
// rewards' addresses from content/settings.json.
namespace scene {

struct SceneContext;

void AddAccountFeature(SceneContext& context);

}  // namespace scene
