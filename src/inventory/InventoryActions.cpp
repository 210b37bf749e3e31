// InventoryEngine: the action panel opened by a tap on an inventory cell.
#include <cmath>
#include <limits>

#include "ads/yads_inter.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryCallback.h"
#include "inventory/InventoryEngine.h"
#include "inventory/PanelPlacement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"

namespace {

constexpr int InterstitialEvery = 10;
constexpr const char* CountKey = "countclick";

}  // namespace

bool InventoryEngine::OpenAddition(platform::GameObject* target) {
    const ItemData* entry = GetItemData(target);
    if (!entry) return false;
    targetNow = target;
    PlaceAdditionPanel();
    ShowAdditionActions(*entry);
    CountAdditionOpening();
    platform::SetActiveIfPresent(additionParent, true);
    return true;
}

void InventoryEngine::CloseAddition() { platform::SetActiveIfPresent(additionParent, false); }

void InventoryEngine::OpenCase() {
    if (!openCaseScreen) return;
    openCaseScreen(targetNow);
    // Opening the case shifts the inventory: left open, the panel would act on another entry.
    CloseAddition();
}

void InventoryEngine::OverviewFromAdditionUI() {
    if (inspectItem && GetItemData(targetNow)) inspectItem(targetNow);
    CloseAddition();
}

void InventoryEngine::PlaceAdditionPanel() {
    if (!additionPanel) return;
    const platform::Scene* scene = GetScene();
    const platform::PointerInput* input = scene ? scene->GetSystem<platform::PointerInput>() : nullptr;
    const glm::vec2 canvas = scene ? scene->Space().Size() : platform::CanvasSpace::Reference;
    // The rule runs on the canvas rather than on screen pixels, so a letterboxed window still opens
    // the panel at the finger.
    const glm::vec2 finger = input ? input->ScreenToCanvas(input->ActionPosition()) : canvas / 2.0f;
    const PanelPlacement placement = PlacePanel(static_cast<int>(std::lround(canvas.x)),
                                                static_cast<int>(std::lround(canvas.y)), finger, std::round(canvas.x));
    platform::SetActiveIfPresent(additionPointerRight, placement.opensRight);
    platform::SetActiveIfPresent(additionPointerLeft, !placement.opensRight);
    additionPanel->rect.pivot = placement.pivot;
    additionPanel->rect.anchoredPosition = placement.localPosition;
}

void InventoryEngine::ShowAdditionActions(const ItemData& entry) {
    // What the player sees on the cell decides: a frame in the Arcane colour offers no craft-up.
    const auto* cell = targetNow ? targetNow->GetComponent<InventoryCallback>() : nullptr;
    const bool framedArcane =
        cell && cell->rarity &&
        ColoursMatch(cell->rarity->color, mainDB::instance->RarityColorOf(mainDBTypes::RarityGradation::Arcane));
    const AdditionActionSet shown = AdditionActionsFor(entry, framedArcane);
    for (size_t i = 0; i < AdditionActionCount; ++i) platform::SetActiveIfPresent(additionPanelContent[i], shown[i]);
}

void InventoryEngine::CountAdditionOpening() {
    platform::Prefs& prefs = platform::Services::Current().prefs;
    if (prefs.HasKey(CountKey)) countclick = prefs.GetInt(CountKey, countclick);
    // A stored value at the top of int would overflow; the count simply stops there.
    if (countclick < std::numeric_limits<int>::max()) ++countclick;
    prefs.SetInt(CountKey, countclick);
    if (countclick % InterstitialEvery == 0 && yads_inter::instance) yads_inter::instance->ShowInterstitial();
}
