#pragma once
// The frame every mini-game screen shares: a full-screen panel built hidden, the game's title, the
// two balances with their currency icons (each game keeps its own balance labels up to date) and
// the corner close control.
#include <string>

#include "platform/core/GameObject.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

struct CatalogueData;

namespace scene {

struct MiniGameFrame {
    platform::GameObject* screen = nullptr;
    platform::Text* gold = nullptr;
    platform::Text* coin = nullptr;
    platform::Button* closeButton = nullptr;  // hides the screen unless its game says otherwise
};
// `name` is the screen's object name under the canvas and the tile name of the hub: the title reads
// the language key "MiniGame" + name.
MiniGameFrame BuildMiniGameFrame(platform::GameObject& canvas, const std::string& name, const CatalogueData& catalogue);

}  // namespace scene
