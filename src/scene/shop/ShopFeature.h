#pragma once
// The shop: its tab page of case tiles and the purchase panel, wired to StoreEngine; a tile opens
// its case on the case screen.
namespace scene {

struct SceneContext;

void AddShopFeature(SceneContext& context);

}  // namespace scene
