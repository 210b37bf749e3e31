#pragma once
// The bar along the canvas's top: the game's title and the two balances, whose texts the account
// keeps up to date.
#include "platform/core/GameObject.h"

namespace platform {
class Text;
}

struct CatalogueData;

namespace scene {

struct TopBarParts {
    platform::GameObject* bar = nullptr;
    platform::Text* gold = nullptr;
    platform::Text* coin = nullptr;
};
TopBarParts BuildTopBar(platform::GameObject& canvas, const CatalogueData& catalogue);

}  // namespace scene
