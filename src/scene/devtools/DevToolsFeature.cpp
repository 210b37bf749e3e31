#include "scene/devtools/DevToolsFeature.h"

#include "platform/core/GameObject.h"
#include "scene/common/SceneContext.h"
#include "scene/devtools/ScreenshotFolder.h"
#include "ui/ScreenshotHelper.h"

namespace scene {

void AddDevToolsFeature(SceneContext& context) {
    auto& screenshots = context.Canvas().AddComponent<ScreenshotHelper>();
    screenshots.pathtofolder = ScreenshotFolder(context.settings.screenshotFolder);
}

}  // namespace scene
