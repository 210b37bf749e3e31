#include "scene/GameScene.h"

#include "catalogue/AccountEngine.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "ads/AdOverlay.h"
#include "art/SceneArt.h"
#include "platform/image/SpriteRegistry.h"
#include "scene/ArtWarmUp.h"
#include "ads/yads_inter.h"
#include "ads/yads_interCase.h"
#include "cases/AudioManager.h"
#include "cases/CaseLogic.h"
#include "market/StoreEngine.h"
#include "overview/ItemOverview.h"
#include "scene/ActionPanel.h"
#include "scene/CasePages.h"
#include "localization/LocalizationManager.h"
#include "inventory/InventoryEngine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Physics3D.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/PointerInput.h"
#include "scene/GameSettings.h"
#include "scene/ScenePages.h"
#include "scene/UiFactory.h"
#include "ui/EscapeToClose.h"

namespace scene {
namespace {

void LoadCatalogue(mainDB& catalogue, const std::filesystem::path& contentDir) {
    std::vector<std::string> errors;
    if (!CatalogueLoader::LoadFile((contentDir / "catalogue.json").string(), catalogue, errors))
        for (const std::string& error : errors) platform::Log::Error("Catalogue: " + error);
}

GameSettings LoadSettings(const platform::Services& services) {
    if (auto text = services.files.ReadResource("settings.json")) return ParseGameSettings(*text);
    platform::Log::Warning("content/settings.json is missing; the one-time rewards open nothing");
    return {};
}

void OnClick(platform::GameObject* object, std::function<void()> handler) {
    if (auto* button = object ? object->GetComponent<platform::Button>() : nullptr)
        button->onClick.AddListener(std::move(handler));
}

void WireAccount(AccountEngine& account, const AccountPageParts& page, const TopBarParts& top,
                 const OfferPanelParts& offer, const GameSettings& settings) {
    account.avatarImage = page.avatarImage;
    account.bgSprite = page.bgSprite;
    account.userProperties = page.userProperties;
    account.avatar = page.avatarPicker;
    account.avatarMain = page.avatarChanger;
    account.lvlSlider = page.lvlSlider;
    account.gold = top.gold;
    account.coin = top.coin;
    account.lvl = page.lvl;
    account.lvlInfo = page.lvlInfo;
    account.titleName = page.titleName;
    account.titleImage = page.titleImage;
    account.adPanel = offer.panel;
    account.vk = page.vk;
    account.tg = page.tg;
    account.pm = page.pm;
    account.links = settings.rewardLinks;

    AccountEngine* engine = &account;
    OnClick(page.vk, [engine] { engine->SubVK(); });
    OnClick(page.tg, [engine] { engine->SubTG(); });
    OnClick(page.pm, [engine] { engine->RateGame(); });
    OnClick(page.page->Find("Profile/ChangeAvatar"), [engine] { engine->OpenAvatarChanger(); });
    OnClick(page.avatarChanger->Find("Box/Close"), [engine] { engine->CloseAvatarChanger(); });
    for (size_t i = 0; i < page.avatarPicker->ChildCount(); ++i)
        OnClick(page.avatarPicker->Child(i), [engine, i] { engine->ChangeAvatar(static_cast<int>(i)); });
    for (platform::InputField* field : page.userProperties)
        field->onEndEdit.AddListener([engine](const std::string&) { engine->UpdateName(); });
    OnClick(offer.panel->Find("Box/Close"), [engine] { engine->CloseAdPanel(); });
}

}  // namespace

void BuildGameScene(platform::Scene& scene, platform::Services& services, const SceneSettings& settings) {
    scene.AddSystem<platform::PointerInput>(scene);
    scene.AddSystem<platform::Physics2D>();
    scene.AddSystem<platform::Physics3D>();

    platform::GameObject& managers = scene.CreateObject("Managers");
    mainDB& catalogue = managers.AddComponent<mainDB>();
    LoadCatalogue(catalogue, settings.contentDir);
    // Pictures are drawn from the catalogue's descriptors the first time each is shown.
    managers.AddComponent<art::SceneArt>(catalogue, platform::SpriteRegistry::Current());
    PlayerData& player = managers.AddComponent<PlayerData>();
    player.files = &services.files;
    // After the catalogue, the art and the player's data, which it reads from its worker. Nothing
    // is drawn headless, so nothing is drawn ahead there either.
    if (!settings.headless) managers.AddComponent<ArtWarmUp>(platform::SpriteRegistry::Current());
    managers.AddComponent<LocalizationManager>();
    AudioManager::AddTo(scene.CreateObject("Audio"));

    platform::GameObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<platform::Camera>();

    platform::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.rect = platform::RectLayout::Stretch();
    canvas.AddComponent<platform::CanvasScaler>();
    AddPanel(canvas, "Backdrop", Fill(), Theme::Backdrop, 0).raycastTarget = false;

    platform::GameObject& pages = AddObject(canvas, "Pages", Fill());
    auto& caseLogic = managers.AddComponent<CaseLogic>();
    CaseLogic* logic = &caseLogic;
    const InventoryPageParts inventoryPage = BuildInventoryPage(pages);
    const ShopPageParts shopPage =
        BuildShopPage(pages, catalogue, [logic](const std::string& name) { logic->OpenCasinoInStore(name); });
    const AccountPageParts accountPage = BuildAccountPage(pages, catalogue.avatars.size());
    platform::GameObject& settingsPage = BuildSettingsPage(pages);
    const TopBarParts topBar = BuildTopBar(canvas, catalogue);
    BuildTabBar(canvas, {inventoryPage.page, shopPage.page, accountPage.page, &settingsPage});
    const ActionPanelParts actionPanel = BuildActionPanel(canvas);
    const CaseScreenParts caseScreen = BuildCaseScreen(canvas);
    const PurchasePanelParts purchasePanel = BuildPurchasePanel(canvas);
    const OverviewScreenParts overviewScreen = BuildOverviewScreen(canvas, catalogue, !settings.headless);
    // After the purchase panel, so a refused purchase shows its offer on top.
    const OfferPanelParts offer = BuildOfferPanel(canvas);

    auto& account = managers.AddComponent<AccountEngine>();
    WireAccount(account, accountPage, topBar, offer, LoadSettings(services));

    auto& inventory = managers.AddComponent<InventoryEngine>();
    inventory.inventory = inventoryPage.page;
    inventory.scroll = inventoryPage.scroll;
    inventory.Canvas = &canvas;
    WireActionPanel(inventory, actionPanel);

    WireCaseLogic(caseLogic, caseScreen);
    WirePurchasePanel(managers.AddComponent<StoreEngine>(), purchasePanel);
    WireItemOverview(managers.AddComponent<ItemOverview>(), overviewScreen);
    managers.AddComponent<yads_inter>().adUnitIdAndroid = "brasklin-inter";
    managers.AddComponent<yads_interCase>().adUnitIdAndroid = "brasklin-inter-case";
    // Last child of the canvas: an ad covers everything while it is on screen.
    const AdOverlayParts adOverlay = BuildAdOverlay(canvas);
    WireAdOverlay(managers.AddComponent<AdOverlay>(), adOverlay);

    auto& escape = canvas.AddComponent<EscapeToClose>();
    escape.closeControls = {accountPage.avatarChanger->Find("Box/Close")->GetComponent<platform::Button>(),
                            actionPanel.closeButton,
                            caseScreen.closeButton,
                            purchasePanel.closeButton,
                            overviewScreen.closeButton,
                            offer.panel->Find("Box/Close")->GetComponent<platform::Button>(),
                            adOverlay.closeButton};
}

}  // namespace scene
