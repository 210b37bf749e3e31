#pragma once
// The bomb code in the scene: the map picker hung on the hub's "BombCode" tile, and the game itself
// (Canvas/BombCode) with its map background, the device showing the code and the digits typed so
// far, a keypad of ten keys that the number keys also press, the balances and planted counter, and
// the exit control. GameTwoLogic sits on the game's root and is wired here.
#include "platform/core/GameObject.h"
#include "scene/minigames/MiniGamesHub.h"

struct CatalogueData;
namespace platform {
class Button;
}

namespace scene {

struct BombCodeParts {
    platform::GameObject* maps = nullptr;  // the picker
    platform::GameObject* game = nullptr;
    platform::Button* closeMaps = nullptr;
    platform::Button* exit = nullptr;
};

BombCodeParts BuildBombCode(platform::GameObject& canvas, const CatalogueData& catalogue, const MiniGamesHub& hub);

}  // namespace scene
