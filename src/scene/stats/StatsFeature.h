#pragma once
// The statistics screen: built hidden over the pages, opened by the Statistics control on the
// account page, closed by its close control or Escape.
namespace scene {

struct SceneContext;

// After the account page is built: its control goes on the page's progress card.
void AddStatsFeature(SceneContext& context);

}  // namespace scene
