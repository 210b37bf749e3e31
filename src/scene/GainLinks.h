#pragma once
// The level-up notice's fanfare and when it may show: part of the scene's composition root, since it
// waits for the case screen's spin and the ad overlay, which belong to other rooms.
#include "scene/common/SceneContext.h"

namespace scene {

// After the account page and the ads are built.
void LinkLevelUpNotice(SceneContext& context);

}  // namespace scene
