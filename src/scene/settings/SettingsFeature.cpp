#include "scene/settings/SettingsFeature.h"

#include "scene/common/SceneContext.h"
#include "scene/settings/SettingsPage.h"

namespace scene {

void AddSettingsFeature(SceneContext& context) {
    context.tabPages.push_back(&BuildSettingsPage(context.pages, context.links));
}

}  // namespace scene
