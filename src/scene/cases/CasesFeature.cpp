/*
 * Builds the case screen and connects it to CaseLogic in stages: the core wiring, the extras, then
 * quick open. The catalogue must be ready beforehand, because its largest case fixes how many
 * contents slots are created.
 */
#include "scene/cases/CasesFeature.h"

#include "cases/CaseLogic.h"
#include "catalogue/mainDB.h"
#include "scene/cases/CaseScreen.h"
#include "scene/cases/CaseScreenExtras.h"
#include "scene/cases/QuickOpenScreen.h"
#include "scene/common/SceneContext.h"
#include "ui/Closable.h"

namespace scene {

void AddCasesFeature(SceneContext& context) {
    CaseLogic* logic = context.managers.cases;
    const CaseScreenParts screen = BuildCaseScreen(context.Canvas(), context.managers.catalogue->MostDroppableItems());
    context.layers.Place(Layer::Screens, *screen.casino);
    // A spin under way decides what the player gets; it is not dropped halfway.
    screen.casino->AddComponent<Closable>(screen.closeButton, [logic] { return !logic->IsSpinning(); });
    WireCaseLogic(*logic, screen);
    WireCaseScreenExtras(*logic, screen);
    // BuildQuickOpen is evaluated as an argument, so its parts exist before the wiring starts.
    WireQuickOpen(*logic, *context.managers.catalogue, screen, BuildQuickOpen(screen));
}

}  // namespace scene
