#pragma once
// The shooting range in the scene: its map picker and the range itself (Canvas/ShootingRange), in
// the mini-games' frame, with the map background, three target slots, the sandbag wall of the
// canyon yard, the weapon in hand (the standard one, or the chosen skin on a model set wearing the
// item overview's materials), the muzzle flash, the kill counter and the exit control.
// GameOneLogic sits on the range's root and is wired here; a map card starts a match.
#include "platform/core/GameObject.h"
#include "scene/common/ModelSet.h"

struct CatalogueData;
namespace platform {
class Button;
}

namespace scene {

struct ShootingRangeParts {
    platform::GameObject* maps = nullptr;  // the picker
    platform::GameObject* range = nullptr;
    platform::Button* closeMaps = nullptr;
    platform::Button* exit = nullptr;  // ends the match
};

// Both built hidden on `canvas`; the range belongs above its picker, so leaving a match comes back
// to the maps.
ShootingRangeParts BuildShootingRange(platform::GameObject& canvas, const CatalogueData& catalogue,
                                      const ModelMaterials& materials);

}  // namespace scene
