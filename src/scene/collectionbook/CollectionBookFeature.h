#pragma once
// The collection book screen and the account page's control that opens it.
namespace scene {

struct SceneContext;

// After the account page.
void AddCollectionBookFeature(SceneContext& context);

}  // namespace scene
