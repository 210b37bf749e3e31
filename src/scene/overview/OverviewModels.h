#pragma once
// The overview's 3D stage: a drag surface showing a 3D viewport, the invisible reference body the
// drag turns, and the holder that copies its rotation and holds the model set (ModelSet).
#include "platform/core/GameObject.h"
#include "scene/common/ModelSet.h"

namespace scene {

struct OverviewModelParts : ModelSetParts {
    platform::GameObject* view = nullptr;       // drag surface with the viewport; RotateItem goes here
    platform::GameObject* reference = nullptr;  // carries the Rigidbody3D
};

// `drawAhead`: work out where stickers, charm and counter sit on a worker from now; otherwise when
// the overview is first shown.
OverviewModelParts BuildOverviewModels(platform::GameObject& screen, const platform::RectLayout& rect,
                                       const CatalogueData& catalogue, const ModelMaterials& materials, bool drawAhead);

}  // namespace scene
