#pragma once
// The bomb code in the scene: its map picker and the game itself (Canvas/BombCode), in the
// mini-games' frame, with the map background, the device showing the code and the digits typed so
// far, a keypad of ten keys that the number keys also press, the planted counter and the exit
// control. GameTwoLogic sits on the game's root and is wired here; a map card starts the game.
#include "platform/core/GameObject.h"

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

// Both built hidden on `canvas`; the game belongs above its picker, so leaving it comes back to
// the maps.
BombCodeParts BuildBombCode(platform::GameObject& canvas, const CatalogueData& catalogue);

}  // namespace scene
