#include "scene/GameScene.h"

#include "history/DropHistory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scene/DropMomentLinks.h"
#include "scene/GainLinks.h"
#include "scene/RoomLinks.h"
#include "scene/SceneSetup.h"
#include "scene/ScreenFit.h"
#include "scene/account/AccountFeature.h"
#include "scene/achievements/AchievementsFeature.h"
#include "scene/ads/AdsFeature.h"
#include "scene/ads/AnalyticsEvents.h"
#include "scene/cases/CasesFeature.h"
#include "scene/collectionbook/CollectionBookFeature.h"
#include "scene/common/PadHintRow.h"
#include "scene/common/TabBar.h"
#include "scene/craft/CraftFeature.h"
#include "scene/devtools/DevToolsFeature.h"
#include "scene/inventory/InventoryFeature.h"
#include "scene/market/MarketFeature.h"
#include "scene/minigames/MiniGamesFeature.h"
#include "scene/overview/OverviewFeature.h"
#include "scene/promo/PromoFeature.h"
#include "scene/rewards/RewardsFeature.h"
#include "scene/savenotice/SaveNotice.h"
#include "scene/savetransfer/SaveTransferFeature.h"
#include "scene/settings/SettingsFeature.h"
#include "scene/shop/ShopFeature.h"
#include "scene/stats/StatsFeature.h"
#include "scene/tooltip/TooltipFeature.h"
#include "ui/EscapeToClose.h"

namespace scene {

void BuildGameScene(platform::Scene& scene, platform::Services& services, const SceneSettings& settings) {
    SceneContext context = CreateSceneContext(scene, services, settings);
    // Each screen goes on its own layer, so the order here is only the order of the tabs.
    AddInventoryFeature(context);
    AddCraftFeature(context);
    AddShopFeature(context);
    AddMarketFeature(context);
    AddMiniGamesFeature(context);
    AddAccountFeature(context);
    AddCollectionBookFeature(context);
    AddSettingsFeature(context);
    AddSaveTransferFeature(context);
    AddTabBar(context);
    AddCasesFeature(context);
    AddOverviewFeature(context);
    LinkDropActions(context);
    AddPromoFeature(context);
    AddRewardsFeature(context);
    AddStatsFeature(context);
    AddAchievementsFeature(context);
    AddAdsFeature(context);
    LinkLevelUpNotice(context);
    AddSaveNoticeFeature(context, context.managers.history->OnWriteFailed);
    AddTooltipFeature(context);
    AddPadHintRow(context);
    FitScreensToCanvas(context.Canvas());
    // Last: every control they reach exists by now.
    WireAnalytics(scene, *context.managers.analytics);
    LinkControlSounds(scene.Root());
    context.Canvas().AddComponent<EscapeToClose>();
    AddDevToolsFeature(context);
}

}  // namespace scene
