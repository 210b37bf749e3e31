#pragma once
// The full-screen panel a mini-game opens with: its title, a line asking for a map and one card per
// map (its background picture and name) that starts the game on that map, and the corner close
// control. Built hidden; showing it is the game's tile on the hub.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {
class Button;
}

namespace scene {

struct MapCard {
    std::string picture;  // sprite name
    std::string nameKey;  // language key
};

struct MapPickerParts {
    platform::GameObject* panel = nullptr;
    platform::Button* closeButton = nullptr;
};

// The cards are named "Map0", "Map1" ... under "Maps"; a tap calls start with the card's index.
MapPickerParts BuildMapPicker(platform::GameObject& canvas, std::string name, std::string titleKey,
                              std::string promptKey, const std::vector<MapCard>& maps, std::function<void(int)> start);

}  // namespace scene
