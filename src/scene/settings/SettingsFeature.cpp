#include "scene/settings/SettingsFeature.h"

#include "scene/common/SceneContext.h"
#include "scene/settings/SettingsPage.h"
#include "ui/InterfaceScaleOption.h"

namespace scene {

void AddSettingsFeature(SceneContext& context) {
    // On the canvas, which is always active, so the stored scale holds from the first frame on.
    auto& scale = context.Canvas().AddComponent<InterfaceScaleOption>();
    context.settingsPage = &BuildSettingsPage(context.pages, context.links, scale);
    context.tabPages.push_back(context.settingsPage);
}

}  // namespace scene
