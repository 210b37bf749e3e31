#include "scene/ads/FreeCurrencyAds.h"

#include "ads/RewAdController.h"
#include "ads/yads_rew_freecoins.h"
#include "ads/yads_rew_freegold.h"
#include "localization/LocalizedText.h"
#include "platform/widgets/Button.h"

namespace scene {
namespace {

LocalizedText* LabelOf(platform::Button* button) {
    platform::GameObject* label = button ? button->Object().ChildNamed("Label") : nullptr;
    return label ? label->GetComponent<LocalizedText>() : nullptr;
}

}  // namespace

void WireFreeCurrencyAds(platform::GameObject& managers, const OfferPanelParts& offer) {
    auto& gold = managers.AddComponent<yads_rew_freegold>();
    gold.adUnitIdAndroid = "brasklin-rewarded-gold";
    auto& coins = managers.AddComponent<yads_rew_freecoins>();
    coins.adUnitIdAndroid = "brasklin-rewarded-coin";
    auto& controller = managers.AddComponent<RewAdController>();
    controller.goldRewButton = offer.watchGold;
    controller.coinsRewButton = offer.watchCoin;
    controller.goldLoadingText = LabelOf(offer.watchGold);
    controller.coinLoadingText = LabelOf(offer.watchCoin);
    yads_rew_freegold* goldAd = &gold;
    yads_rew_freecoins* coinAd = &coins;
    offer.watchGold->onClick.AddListener([goldAd] { goldAd->ShowRewardedAd(); });
    offer.watchCoin->onClick.AddListener([coinAd] { coinAd->ShowRewardedAd(); });
}

}  // namespace scene
