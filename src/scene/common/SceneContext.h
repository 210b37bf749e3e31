#pragma once
// What every screen is built from: the scene and its services, the managers (all made before any
// screen, so a screen only wires into them), the loaded catalogue, the canvas with its layers, and
// the few calls that cross from one feature to another, set by the scene before any screen is built.
// A feature's entry function builds its parts, places their roots on their layers and wires them
// into the managers; it touches nothing else here.
#include <functional>
#include <string>
#include <vector>

#include "scene/common/CanvasLayers.h"
#include "scene/common/GameSettings.h"
#include "scene/common/ModelSet.h"
#include "scene/common/TopBar.h"

namespace platform {
class GameObject;
class Scene;
struct Services;
}  // namespace platform

class AccountEngine;
class AdOverlay;
class CaseLogic;
class Casino;
class CasinoOdds;
class Clicker;
class CraftSystem;
class Filter;
class InventoryEngine;
struct ItemData;
class ItemOverview;
class LocalizationManager;
class PlayerData;
class RewardedPlacement;
class Promocodes;
class SendAnalyticsEvent;
class StoreEngine;
class mainDB;
class yads_inter;
class yads_interCase;
class yads_rew_freecoins;
class yads_rew_freegold;
class yads_rew_cases;

namespace history {
class DropHistory;
}

namespace scene {

// The rewarded ads that grant an item or a case.
struct ItemRewardPlacements {
    RewardedPlacement* awms = nullptr;
    RewardedPlacement* daggers = nullptr;
    RewardedPlacement* deagles = nullptr;
    RewardedPlacement* stickers = nullptr;
    yads_rew_cases* cases = nullptr;
    RewardedPlacement* randarc = nullptr;
};

// The components on the "Managers" object, in the order they were added there.
struct SceneManagers {
    platform::GameObject* object = nullptr;
    mainDB* catalogue = nullptr;
    PlayerData* player = nullptr;
    LocalizationManager* localization = nullptr;
    CaseLogic* cases = nullptr;
    AccountEngine* account = nullptr;
    InventoryEngine* inventory = nullptr;
    CraftSystem* craft = nullptr;
    StoreEngine* store = nullptr;
    Filter* filter = nullptr;
    ItemOverview* overview = nullptr;
    yads_inter* interstitial = nullptr;
    yads_interCase* caseInterstitial = nullptr;
    AdOverlay* adOverlay = nullptr;
    yads_rew_freegold* freeGold = nullptr;
    yads_rew_freecoins* freeCoins = nullptr;
    SendAnalyticsEvent* analytics = nullptr;
    ItemRewardPlacements itemRewards;
    RewardedPlacement* clickerBonus = nullptr;
    // On the child "Promo", with its list loader.
    Promocodes* promocodes = nullptr;
    Casino* casino = nullptr;
    CasinoOdds* casinoOdds = nullptr;
    Clicker* clicker = nullptr;
    // Appends what happens to history.jsonl; read by the statistics page.
    history::DropHistory* history = nullptr;
};

// Calls from one feature's controls into another feature's manager.
struct SceneLinks {
    // A shop tile shows that case on the case screen.
    std::function<void(const std::string& caseName)> openCaseFromShop;
    // The purchase notice's Open control shows the newest owned case of that name on the case
    // screen, ready to spin; false when there is none or a spin is under way.
    std::function<bool(const std::string& caseName)> openOwnedCase;
    // The action panel's sell control shows the selected entry on the market screen.
    std::function<void()> sellSelectedOnMarket;
    // An entry sold outside the market screen (the inventory's sale of duplicates), for the drop
    // history to record like the market's own sales.
    std::function<void(const ItemData& sold)> itemSold;
    // A won shooting-range or bomb-code round paid `amount` into both balances.
    std::function<void(const std::string& game, int amount)> miniGamePaid;
    // The settings page's fast-spins switch reads and sets the case opening's choice.
    std::function<bool()> fastSpins;
    std::function<void(bool)> setFastSpins;
    // The game's one notice, saying what a gain added (set by the account feature).
    std::function<void(const std::string& said)> showNotice;
};

struct SceneContext {
    platform::Scene& scene;
    platform::Services& services;
    // Nothing is drawn headless, so nothing is worth drawing ahead there.
    bool headless = false;
    // content/settings.json, with the command line's promo-code list in place of its own.
    GameSettings settings;
    SceneManagers managers;
    CanvasLayers layers;
    // Canvas/Pages, on the Pages layer: every tab page is its child.
    platform::GameObject& pages;
    TopBarParts topBar;
    // The tab pages in tab order: each page feature adds its page; the tab bar is built from them.
    std::vector<platform::GameObject*> tabPages;
    SceneLinks links;
    // The settings page among the tab pages: the pad's Start shows it.
    platform::GameObject* settingsPage = nullptr;
    // What the item overview's models and the shooting range's weapon in hand both wear.
    ModelMaterials modelMaterials = MakeModelMaterials();

    platform::GameObject& Canvas() const { return layers.Canvas(); }
};

}  // namespace scene
