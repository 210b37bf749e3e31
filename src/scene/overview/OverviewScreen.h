#pragma once
// The item overview: the item's name and collection, its 3D model on a stage the player can turn,
// the pattern and StatTrack badges, the sticker icons with the fitting controls and the close
// control. WireItemOverview hands the parts to ItemOverview and binds the controls.
#include <array>

#include "platform/core/GameObject.h"
#include "scene/overview/FittingControls.h"
#include "scene/overview/OverviewModels.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

struct CatalogueData;
class ItemOverview;

namespace scene {

struct OverviewScreenParts {
    platform::GameObject* mainObj = nullptr;
    platform::Image* collectionBG = nullptr;
    platform::Text* itemName = nullptr;
    platform::Text* collectionName = nullptr;
    platform::Image* collectionIcon = nullptr;
    platform::Image* light_ = nullptr;
    OverviewModelParts stage;
    platform::GameObject* patternO = nullptr;
    platform::Text* patternLabel = nullptr;
    platform::GameObject* stattrackO = nullptr;
    std::array<platform::Image*, 4> stickerIcon{};
    FittingControlsParts fitting;
    platform::Button* closeButton = nullptr;
};
// `drawAhead`: work out the models' slot places on a worker from now (pointless headless).
// The stage's models wear `materials`.
OverviewScreenParts BuildOverviewScreen(platform::GameObject& canvas, const CatalogueData& catalogue,
                                        const ModelMaterials& materials, bool drawAhead);
void WireItemOverview(ItemOverview& overview, const OverviewScreenParts& parts);

}  // namespace scene
