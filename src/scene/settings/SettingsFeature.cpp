#include "scene/settings/SettingsFeature.h"

#include "scene/common/SceneContext.h"
#include "scene/settings/SettingsPage.h"

namespace scene {

void AddSettingsFeature(SceneContext& context) {
    context.settingsPage = &BuildSettingsPage(context.pages, context.links);
    context.tabPages.push_back(context.settingsPage);
}

}  // namespace scene
