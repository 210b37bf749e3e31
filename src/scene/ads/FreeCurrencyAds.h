#pragma once
// The offer panel's two watch controls: each shows its free-currency ad, and a controller on the
// panel keeps their labels and states following whether an ad is ready.
#include "scene/ads/OfferPanel.h"
#include "scene/common/SceneContext.h"

namespace scene {

void WireFreeCurrencyAds(const SceneManagers& managers, const OfferPanelParts& offer);

}  // namespace scene
