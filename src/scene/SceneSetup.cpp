#include "scene/SceneSetup.h"

#include <utility>

#include "ads/AdOverlay.h"
#include "ads/SendAnalyticsEvent.h"
#include "ads/yads_inter.h"
#include "ads/yads_interCase.h"
#include "ads/yads_rew_freecoins.h"
#include "ads/yads_rew_freegold.h"
#include "art/ArtWarmUp.h"
#include "art/SceneArt.h"
#include "cases/AudioManager.h"
#include "cases/CaseLogic.h"
#include "cases/SpinSpeed.h"
#include "catalogue/AccountEngine.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "craft/CraftSystem.h"
#include "history/DropHistory.h"
#include "inventory/InventoryEngine.h"
#include "localization/LocalizationManager.h"
#include "market/Filter.h"
#include "market/StoreEngine.h"
#include "minigames/casino/Casino.h"
#include "minigames/casino/CasinoOdds.h"
#include "minigames/clicker/Clicker.h"
#include "overview/ItemOverview.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/image/SpriteRegistry.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Physics3D.h"
#include "platform/services/Services.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"
#include "promo/Promocodes.h"
#include "promo/PromocodesInit.h"
#include "rewards/yads_rew_awms.h"
#include "rewards/yads_rew_cases.h"
#include "rewards/yads_rew_clickerBonus.h"
#include "rewards/yads_rew_daggers.h"
#include "rewards/yads_rew_deagles.h"
#include "rewards/yads_rew_randarc.h"
#include "rewards/yads_rew_stickers.h"
#include "scene/HistoryLinks.h"
#include "scene/OwnedCaseOpener.h"
#include "scene/RoomLinks.h"
#include "scene/common/UiFactory.h"
#include "scene/promo/PromoListAddress.h"

namespace scene {
namespace {

// A failed load does not stop start-up: each collected error is logged and the scene goes on with
// whatever the catalogue holds by then. When the load succeeds, the error list is not looked at.
void LoadCatalogue(mainDB& catalogue, const std::filesystem::path& contentDir) {
    std::vector<std::string> errors;
    if (!CatalogueLoader::LoadFile((contentDir / "catalogue.json").string(), catalogue, errors))
        for (const std::string& error : errors) platform::Log::Error("Catalogue: " + error);
}

template <class Placement>
Placement* AddRewardedAd(platform::GameObject& managers, const char* unit) {
    auto& placement = managers.AddComponent<Placement>();
    placement.adUnitIdAndroid = unit;
    return &placement;
}

// The record keeps base-class pointers, so code that uses it needs no knowledge of the concrete
// placement types. Each field is paired with its type and unit text on one line; keep the three
// together when adding a reward.
ItemRewardPlacements AddItemRewards(platform::GameObject& managers) {
    ItemRewardPlacements rewards;
    rewards.awms = AddRewardedAd<yads_rew_awms>(managers, "brasklin-rewarded-awm");
    rewards.daggers = AddRewardedAd<yads_rew_daggers>(managers, "brasklin-rewarded-daggers");
    rewards.deagles = AddRewardedAd<yads_rew_deagles>(managers, "brasklin-rewarded-deagle");
    rewards.stickers = AddRewardedAd<yads_rew_stickers>(managers, "brasklin-rewarded-sticker");
    rewards.cases = AddRewardedAd<yads_rew_cases>(managers, "brasklin-rewarded-case");
    rewards.randarc = AddRewardedAd<yads_rew_randarc>(managers, "brasklin-rewarded-arcane");
    return rewards;
}

// Every manager, before any screen: screens only wire into them. The order is the order their
// hooks run in each frame.
SceneManagers AddManagers(platform::Scene& scene, platform::Services& services, const SceneSettings& settings) {
    SceneManagers managers;
    platform::GameObject& object = scene.CreateObject("Managers");
    // Kept in the record because LinkFeatures later hangs the owned-case opener's cell under this
    // object.
    managers.object = &object;
    managers.catalogue = &object.AddComponent<mainDB>();
    LoadCatalogue(*managers.catalogue, settings.contentDir);
    // Pictures are drawn from the catalogue's descriptors the first time each is shown.
    object.AddComponent<art::SceneArt>(*managers.catalogue, platform::SpriteRegistry::Current());
    managers.player = &object.AddComponent<PlayerData>();
    // Only the address is stored, so the services must live longer than the managers. The drop
    // history below is given the same file service.
    managers.player->files = &services.files;
    // After the catalogue, the art and the player's data, which it reads from its worker.
    if (!settings.headless) object.AddComponent<art::ArtWarmUp>(platform::SpriteRegistry::Current());
    managers.localization = &object.AddComponent<LocalizationManager>();
    // The audio manager gets an object of its own and is not stored in the record here; the sound
    // links in RoomLinks.cpp reach it through AudioManager::instance.
    AudioManager::AddTo(scene.CreateObject("Audio"));
    managers.cases = &object.AddComponent<CaseLogic>();
    managers.account = &object.AddComponent<AccountEngine>();
    managers.inventory = &object.AddComponent<InventoryEngine>();
    managers.craft = &object.AddComponent<CraftSystem>();
    managers.store = &object.AddComponent<StoreEngine>();
    managers.filter = &object.AddComponent<Filter>();
    managers.overview = &object.AddComponent<ItemOverview>();
    managers.interstitial = &object.AddComponent<yads_inter>();
    managers.interstitial->adUnitIdAndroid = "brasklin-inter";
    managers.caseInterstitial = &object.AddComponent<yads_interCase>();
    managers.caseInterstitial->adUnitIdAndroid = "brasklin-inter-case";
    managers.adOverlay = &object.AddComponent<AdOverlay>();
    managers.freeGold = &object.AddComponent<yads_rew_freegold>();
    managers.freeGold->adUnitIdAndroid = "brasklin-rewarded-gold";
    managers.freeCoins = &object.AddComponent<yads_rew_freecoins>();
    managers.freeCoins->adUnitIdAndroid = "brasklin-rewarded-coin";
    managers.analytics = &object.AddComponent<SendAnalyticsEvent>();
    managers.itemRewards = AddItemRewards(object);
    managers.clickerBonus = AddRewardedAd<yads_rew_clickerBonus>(object, "brasklin-rewarded-clicker-bonus");
    // The list loader and the redemption logic share an object of their own that is always active,
    // so the list is fetched at start-up, not when the panel first opens.
    platform::GameObject& promo = object.AddChild("Promo");
    promo.AddComponent<PromocodesInit>();
    managers.promocodes = &promo.AddComponent<Promocodes>();
    managers.casino = &object.AddComponent<Casino>();
    managers.casinoOdds = &object.AddComponent<CasinoOdds>();
    managers.clicker = &object.AddComponent<Clicker>();
    managers.history = &object.AddComponent<history::DropHistory>();
    managers.history->files = &services.files;
    return managers;
}

platform::GameObject& AddCanvas(platform::Scene& scene) {
    platform::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.rect = platform::RectLayout::Stretch();
    canvas.AddComponent<platform::CanvasScaler>();
    return canvas;
}

// Calls from one feature's controls into another's manager, so no feature reaches into another.
SceneLinks LinkFeatures(const SceneManagers& managers, platform::Services& services) {
    SceneLinks links;
    CaseLogic* cases = managers.cases;
    // Captures the single manager's pointer and not the record, which is a local of
    // CreateSceneContext and is gone by the time a link is called.
    links.openCaseFromShop = [cases](const std::string& name) { cases->OpenCasinoInStore(name); };
    StoreEngine* store = managers.store;
    links.sellSelectedOnMarket = [store] { store->OpenMarketFromInventory(); };
    // Receives the links by reference, so it can add its own calls to the record before the record
    // is returned.
    LinkHistory(managers, links);
    platform::Prefs* prefs = &services.prefs;
    // This link and the next go to the preferences on each call; no copy of the setting is held
    // here that could fall out of step.
    links.fastSpins = [prefs] { return SpinSpeed::IsFast(*prefs); };
    links.setFastSpins = [prefs](bool fast) { SpinSpeed::SetFast(*prefs, fast); };
    // The opener adds its cell under the managers object, outside the canvas.
    links.openOwnedCase = MakeOwnedCaseOpener(*managers.inventory, *cases, *managers.object);
    return links;
}

// The settings as read at start, with the command line's promo-code list in place of their own.
GameSettings SettingsForScene(const SceneSettings& scene) {
    GameSettings settings = scene.game;
    if (!scene.promoListAddress.empty()) settings.promoListAddress = scene.promoListAddress;
    settings.promoListAddress = ResolvePromoListAddress(settings.promoListAddress, scene.contentDir);
    return settings;
}

}  // namespace

SceneContext CreateSceneContext(platform::Scene& scene, platform::Services& services, const SceneSettings& settings) {
    platform::KeyboardFocus& keyboard = scene.AddSystem<platform::PointerInput>(scene).Keyboard();
    // The focused control wears the ring a focused text field does, a little stronger.
    keyboard.ringColor = Theme::Accent;
    keyboard.ringWidth = 5;
    scene.AddSystem<platform::Physics2D>();
    scene.AddSystem<platform::Physics3D>();
    SceneManagers managers = AddManagers(scene, services, settings);
    scene.CreateObject("Main Camera").AddComponent<platform::Camera>();

    CanvasLayers layers(AddCanvas(scene));
    platform::GameObject& canvas = layers.Canvas();
    platform::Image& backdrop = AddPanel(canvas, "Backdrop", Fill(), Theme::Backdrop, 0);
    backdrop.raycastTarget = false;
    layers.Place(Layer::Backdrop, backdrop.Object());
    platform::GameObject& pages = layers.Place(Layer::Pages, AddObject(canvas, "Pages", Fill()));
    const TopBarParts topBar = BuildTopBar(canvas, *managers.catalogue);
    layers.Place(Layer::Bars, *topBar.bar);
    managers.inventory->Canvas = &canvas;
    LinkInventoryUpward(*managers.inventory);
    const SceneLinks links = LinkFeatures(managers, services);
    GameSettings gameSettings = SettingsForScene(settings);
    return SceneContext{scene, services, settings.headless, std::move(gameSettings), managers, layers, pages, topBar,
                        {},    links};
}

}  // namespace scene
