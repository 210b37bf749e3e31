/*
 * Builds the item overview, places it on the panels layer, ties its close button to a Closable and
 * connects the finished parts to the overview manager, which must already exist.
 */
#include "scene/overview/OverviewFeature.h"

#include "catalogue/mainDB.h"
#include "overview/ItemOverview.h"
#include "scene/common/SceneContext.h"
#include "scene/overview/OverviewScreen.h"
#include "ui/Closable.h"

namespace scene {

void AddOverviewFeature(SceneContext& context) {
    const OverviewScreenParts screen =
        BuildOverviewScreen(context.Canvas(), *context.managers.catalogue, !context.headless);
    context.layers.Place(Layer::Panels, *screen.mainObj);
    screen.mainObj->AddComponent<Closable>(screen.closeButton);
    WireItemOverview(*context.managers.overview, screen);
}

}  // namespace scene
