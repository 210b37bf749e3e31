#pragma once
// The corner of a running mini-game that shows what it pays into: both balances with their icons
// and the game's lifetime counter, on a dark rounded panel at the top left.
#include "platform/core/GameObject.h"

struct CatalogueData;
namespace platform {
class Text;
}

namespace scene {

struct GameHudParts {
    platform::Text* gold = nullptr;
    platform::Text* coin = nullptr;
    platform::Text* counter = nullptr;
};

// Under screen/"Hud": "Gold/Value", "Coin/Value" and "Counter".
GameHudParts BuildGameHud(platform::GameObject& screen, const CatalogueData& catalogue);

}  // namespace scene
