#pragma once
// The shop's tab page: one tile per catalogue case, grouped by type; a tap passes the case's name
// to `openCase`.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"

struct CatalogueData;

namespace scene {

struct ShopPageParts {
    platform::GameObject* page = nullptr;
};
ShopPageParts BuildShopPage(platform::GameObject& pages, const CatalogueData& catalogue,
                            std::function<void(const std::string&)> openCase);

}  // namespace scene
