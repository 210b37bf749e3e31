#include "scene/ads/AnalyticsEvents.h"

#include <array>
#include <string>

#include "ads/SendAnalyticsEvent.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"

namespace scene {
namespace {

constexpr std::array Events = {
    AnalyticsEvent{"Canvas/TabBar/Inventory", "tab_inventory"},
    AnalyticsEvent{"Canvas/TabBar/Shop", "tab_shop"},
    AnalyticsEvent{"Canvas/TabBar/Account", "tab_account"},
    AnalyticsEvent{"Canvas/TabBar/Settings", "tab_settings"},
    AnalyticsEvent{"Canvas/CaseScreen/Buy", "case_buy"},
    AnalyticsEvent{"Canvas/CaseScreen/Open", "case_open"},
    AnalyticsEvent{"Canvas/PurchasePanel/Box/Buy", "purchase_confirm"},
    AnalyticsEvent{"Canvas/OfferPanel/Box/WatchGold", "ad_free_gold"},
    AnalyticsEvent{"Canvas/OfferPanel/Box/WatchCoin", "ad_free_coin"},
    AnalyticsEvent{"Canvas/TopBar/PromoCodes", "promo_open"},
    AnalyticsEvent{"Canvas/PromoPanel/Box/Redeem", "promo_redeem"},
    AnalyticsEvent{"Canvas/TopBar/FreeRewards", "rewards_open"},
    AnalyticsEvent{"Canvas/RewardsPanel/Box/Cards/Awm/Watch", "ad_reward_awm"},
    AnalyticsEvent{"Canvas/RewardsPanel/Box/Cards/Daggers/Watch", "ad_reward_daggers"},
    AnalyticsEvent{"Canvas/RewardsPanel/Box/Cards/Deagle/Watch", "ad_reward_deagle"},
    AnalyticsEvent{"Canvas/RewardsPanel/Box/Cards/Sticker/Watch", "ad_reward_sticker"},
    AnalyticsEvent{"Canvas/RewardsPanel/Box/Cards/Case/Watch", "ad_reward_case"},
    AnalyticsEvent{"Canvas/RewardsPanel/Box/Cards/RandomArcane/Watch", "ad_reward_arcane"},
    AnalyticsEvent{"Canvas/Clicker/BonusAd", "ad_clicker_bonus"},
    AnalyticsEvent{"Canvas/Pages/Account/Progress/Community", "reward_community"},
    AnalyticsEvent{"Canvas/Pages/Account/Progress/Channel", "reward_channel"},
    AnalyticsEvent{"Canvas/Pages/Account/Progress/Rate", "reward_rate"},
    AnalyticsEvent{"Canvas/Pages/Account/Profile/ChangeAvatar", "avatar_change"},
    AnalyticsEvent{"Canvas/Pages/Settings/LanguageChooser/Box/Languages/English", "language_english"},
    AnalyticsEvent{"Canvas/Pages/Settings/LanguageChooser/Box/Languages/Russian", "language_russian"},
};

}  // namespace

// The span points at static storage, so callers may keep it.
std::span<const AnalyticsEvent> AnalyticsEvents() { return Events; }

// Does not look for earlier listeners, so a second call on the same scene would send the events
// twice per click.
void WireAnalytics(platform::Scene& scene, SendAnalyticsEvent& sender) {
    SendAnalyticsEvent* target = &sender;
    for (const AnalyticsEvent& event : Events) {
        platform::GameObject* control = scene.Find(std::string(event.controlPath));
        platform::Button* button = control ? control->GetComponent<platform::Button>() : nullptr;
        // Covers both a missing object and an object without a Button; the loop goes on, so one
        // bad path costs one event.
        if (!button) {
            platform::Log::Warning("Analytics: no control at " + std::string(event.controlPath));
            continue;
        }
        // The listener owns its copy of the name but holds the sender as a raw pointer, so the
        // sender must outlive the buttons.
        button->onClick.AddListener([target, name = std::string(event.eventName)] { target->Send(name); });
    }
}

}  // namespace scene
