#pragma once
// The shooting range in the scene: the map picker hung on the hub's "ShootingRange" tile, and the
// range itself (Canvas/ShootingRange) with its map background, three target slots, the sandbag
// wall of the canyon yard, the weapon in hand (the standard one, or the chosen skin on models
// that wear the overview's materials), the muzzle flash, the balances and kill counter, and the
// exit control. GameOneLogic sits on the range's root and is wired here.
#include "platform/core/GameObject.h"
#include "scene/OverviewModels.h"
#include "scene/minigames/MiniGamesHub.h"

struct CatalogueData;
namespace platform {
class Button;
}

namespace scene {

struct ShootingRangeParts {
    platform::GameObject* maps = nullptr;   // the picker
    platform::GameObject* range = nullptr;
    platform::Button* closeMaps = nullptr;
    platform::Button* exit = nullptr;       // ends the match
};

ShootingRangeParts BuildShootingRange(platform::GameObject& canvas, const CatalogueData& catalogue,
                                      const OverviewModelParts& overviewStage, const MiniGamesHub& hub);

}  // namespace scene
