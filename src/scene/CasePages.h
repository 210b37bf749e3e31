#pragma once
// The case opening screens: the shop page of case tiles, the case screen with its roulette strip,
// the purchase panel, the item overview and the ad overlay. Each builder returns the references its
// manager is wired to; the Wire functions do that wiring and bind the screens' controls.
#include <array>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "market/StoreEngine.h"
#include "platform/core/GameObject.h"
#include "scene/OverviewModels.h"
#include "scene/overview/FittingControls.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

struct CatalogueData;
class AdOverlay;
class CaseLogic;
class ItemOverview;

namespace scene {

struct CaseScreenParts {
    platform::GameObject* casino = nullptr;
    platform::GameObject* mainSpinObject = nullptr;  // children "0".."n": the strip cells
    platform::GameObject* mainIncludesObject = nullptr;
    platform::Button* buyButton = nullptr;
    platform::Button* openButton = nullptr;
    platform::Button* closeButton = nullptr;
    platform::GameObject* shieldPanel = nullptr;
    platform::Image* strip = nullptr;
    platform::Image* light_ = nullptr;
    platform::Image* collectionIcon = nullptr;
    platform::Text* caseName = nullptr;
    platform::Text* oddsText = nullptr;
    glm::vec2 markerPoint{0, 0};
};
CaseScreenParts BuildCaseScreen(platform::GameObject& canvas);
void WireCaseLogic(CaseLogic& logic, const CaseScreenParts& parts);

struct PurchasePanelParts {
    StoreEngine::PurchasePanel panel;
    platform::Button* buyButton = nullptr;
    platform::Button* closeButton = nullptr;
};
PurchasePanelParts BuildPurchasePanel(platform::GameObject& canvas);
void WirePurchasePanel(StoreEngine& store, const PurchasePanelParts& parts);

// One tile per catalogue case; a tap passes the case's name to openCase.
struct ShopPageParts {
    platform::GameObject* page = nullptr;
};
ShopPageParts BuildShopPage(platform::GameObject& pages, const CatalogueData& catalogue,
                            std::function<void(const std::string&)> openCase);

struct OverviewScreenParts {
    platform::GameObject* mainObj = nullptr;
    platform::Image* collectionBG = nullptr;
    platform::Text* itemName = nullptr;
    platform::Text* collectionName = nullptr;
    platform::Image* collectionIcon = nullptr;
    platform::Image* light_ = nullptr;
    OverviewModelParts stage;
    platform::GameObject* patternO = nullptr;
    platform::GameObject* stattrackO = nullptr;
    std::array<platform::Image*, 4> stickerIcon{};
    FittingControlsParts fitting;
    platform::Button* closeButton = nullptr;
};
// `drawAhead`: work out the models' slot places on a worker from now (pointless headless).
OverviewScreenParts BuildOverviewScreen(platform::GameObject& canvas, const CatalogueData& catalogue, bool drawAhead);
void WireItemOverview(ItemOverview& overview, const OverviewScreenParts& parts);

// Build it last: it covers everything while an ad is on screen.
struct AdOverlayParts {
    platform::GameObject* overlay = nullptr;
    platform::Text* caption = nullptr;
    platform::Text* countdown = nullptr;
    platform::Button* closeButton = nullptr;
};
AdOverlayParts BuildAdOverlay(platform::GameObject& canvas);
void WireAdOverlay(AdOverlay& component, const AdOverlayParts& parts);

}  // namespace scene
