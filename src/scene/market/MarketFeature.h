#pragma once
// The market: the trading place as the shop page's second section, the market screen of one item
// and the filter panel, wired to StoreEngine and Filter. Build it after the shop, whose page it
// divides into sections.
namespace scene {

struct SceneContext;

void AddMarketFeature(SceneContext& context);

}  // namespace scene
