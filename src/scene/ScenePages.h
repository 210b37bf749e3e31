#pragma once
// The screens of the scene, each built by its own function in its own file; the returned records
// hold what the managers need to be wired to.
#include <array>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {
class Button;
class Image;
class InputField;
class Slider;
class Text;
}  // namespace platform

struct CatalogueData;

namespace scene {

// Canvas layout: a top bar, the page area, a tab bar at the bottom.
inline constexpr float TopBarHeight = 120;
inline constexpr float TabBarHeight = 130;

struct TopBarParts {
    platform::GameObject* bar = nullptr;
    platform::Text* gold = nullptr;
    platform::Text* coin = nullptr;
};
TopBarParts BuildTopBar(platform::GameObject& canvas, const CatalogueData& catalogue);

struct AccountPageParts {
    platform::GameObject* page = nullptr;
    platform::Image* avatarImage = nullptr;
    platform::Image* bgSprite = nullptr;
    std::array<platform::InputField*, 2> userProperties{};
    platform::GameObject* avatarPicker = nullptr;  // one child per avatar slot
    platform::GameObject* avatarChanger = nullptr;
    platform::Slider* lvlSlider = nullptr;
    platform::Text* lvl = nullptr;
    platform::Text* lvlInfo = nullptr;
    platform::Text* titleName = nullptr;
    platform::Image* titleImage = nullptr;
    platform::GameObject* vk = nullptr;
    platform::GameObject* tg = nullptr;
    platform::GameObject* pm = nullptr;
};
AccountPageParts BuildAccountPage(platform::GameObject& pages, size_t avatarCount);

struct InventoryPageParts {
    platform::GameObject* page = nullptr;
    platform::GameObject* scroll = nullptr;  // carries the list view and its source
};
InventoryPageParts BuildInventoryPage(platform::GameObject& pages);

// Language and sound.
platform::GameObject& BuildSettingsPage(platform::GameObject& pages);

// The panel offered when a spend is refused.
struct OfferPanelParts {
    platform::GameObject* panel = nullptr;
    platform::Button* watchGold = nullptr;
    platform::Button* watchCoin = nullptr;
};
OfferPanelParts BuildOfferPanel(platform::GameObject& canvas);

// The tab bar: one tab per page; a tap shows its page and hides the others.
void BuildTabBar(platform::GameObject& canvas, const std::vector<platform::GameObject*>& pages);

}  // namespace scene
