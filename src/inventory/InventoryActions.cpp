// InventoryEngine: the action panel opened by a tap on an inventory cell.
#include <limits>

#include "ads/yads_inter.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/PointerInput.h"

namespace {

// The panel's width on the canvas: with less room than this right of the finger it opens leftwards.
constexpr float PanelReach = 500;
constexpr int InterstitialEvery = 10;
constexpr const char* CountKey = "countclick";

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

bool InventoryEngine::OpenAddition(platform::GameObject* target) {
    const ItemData* entry = GetItemData(target);
    if (!entry) return false;
    targetNow = target;
    PlaceAdditionPanel();
    ShowAdditionActions(*entry);
    CountAdditionOpening();
    SetActive(additionParent, true);
    return true;
}

void InventoryEngine::CloseAddition() { SetActive(additionParent, false); }

void InventoryEngine::OpenCase() {
    if (openCaseScreen) openCaseScreen(targetNow);
}

void InventoryEngine::OverviewFromAdditionUI() {
    if (inspectItem && GetItemData(targetNow)) inspectItem(targetNow);
    CloseAddition();
}

void InventoryEngine::PlaceAdditionPanel() {
    if (!additionPanel) return;
    const platform::Scene* scene = GetScene();
    const platform::PointerInput* input = scene ? scene->GetSystem<platform::PointerInput>() : nullptr;
    const glm::vec2 centre{platform::Scene::CanvasWidth / 2, platform::Scene::CanvasHeight / 2};
    // Canvas units rather than screen pixels, so a letterboxed screen places the panel at the finger.
    const glm::vec2 finger = input ? input->ScreenToCanvas(input->PointerPosition()) : centre;
    const bool opensRight = platform::Scene::CanvasWidth - finger.x > PanelReach;
    SetActive(additionPanel->Child(0), opensRight);
    SetActive(additionPanel->Child(2), !opensRight);
    additionPanel->rect.pivot = {opensRight ? 0.0f : 1.0f, 0.5f};
    additionPanel->rect.anchoredPosition = finger - centre;
}

void InventoryEngine::ShowAdditionActions(const ItemData& entry) {
    const mainDB& catalogue = *mainDB::instance;
    const auto rarity = entry.type == mainDBTypes::ItemType::Case
                            ? mainDBTypes::RarityGradation::Common
                            : catalogue.FindItem(entry.info.collection, entry.info.name).rarity;
    const AdditionActionSet shown = AdditionActionsFor(entry, rarity);
    for (size_t i = 0; i < AdditionActionCount; ++i) SetActive(additionPanelContent[i], shown[i]);
}

void InventoryEngine::CountAdditionOpening() {
    platform::Prefs& prefs = platform::Services::Current().prefs;
    if (prefs.HasKey(CountKey)) countclick = prefs.GetInt(CountKey, countclick);
    // A stored value at the top of int would overflow; the count simply stops there.
    if (countclick < std::numeric_limits<int>::max()) ++countclick;
    prefs.SetInt(CountKey, countclick);
    if (countclick % InterstitialEvery == 0 && yads_inter::instance) yads_inter::instance->ShowInterstitial();
}
