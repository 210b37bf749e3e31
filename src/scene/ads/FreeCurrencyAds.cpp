/*
 * Connects the offer panel's two watch buttons to their ads. Clicks go straight to the gold or
 * coin ad manager, while the RewAdController added to the panel receives the same buttons and
 * their labels. The panel and both managers must exist beforehand.
 */
#include "scene/ads/FreeCurrencyAds.h"

#include "ads/RewAdController.h"
#include "ads/yads_rew_freecoins.h"
#include "ads/yads_rew_freegold.h"
#include "localization/LocalizedText.h"
#include "platform/widgets/Button.h"

namespace scene {
namespace {

// Finds the text by the child name Label and yields null when the button, the child or its
// LocalizedText is absent.
LocalizedText* LabelOf(platform::Button* button) {
    platform::GameObject* label = button ? button->Object().ChildNamed("Label") : nullptr;
    return label ? label->GetComponent<LocalizedText>() : nullptr;
}

}  // namespace

void WireFreeCurrencyAds(const SceneManagers& managers, const OfferPanelParts& offer) {
    auto& controller = offer.panel->AddComponent<RewAdController>();
    controller.goldRewButton = offer.watchGold;
    controller.coinsRewButton = offer.watchCoin;
    controller.goldLoadingText = LabelOf(offer.watchGold);
    controller.coinLoadingText = LabelOf(offer.watchCoin);
    yads_rew_freegold* gold = managers.freeGold;
    yads_rew_freecoins* coins = managers.freeCoins;
    offer.watchGold->onClick.AddListener([gold] { gold->ShowRewardedAd(); });
    offer.watchCoin->onClick.AddListener([coins] { coins->ShowRewardedAd(); });
}

}  // namespace scene
