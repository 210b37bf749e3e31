#pragma once
// The two free-currency rewarded ads behind the offer panel's watch controls, and the controller
// that shows whether each has an ad ready.
#include "scene/ScenePages.h"

namespace scene {

void WireFreeCurrencyAds(platform::GameObject& managers, const OfferPanelParts& offer);

}  // namespace scene
