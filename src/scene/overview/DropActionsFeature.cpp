#include "scene/overview/DropActionsFeature.h"

#include "catalogue/PlayerData.h"
#include "inventory/OwnedCases.h"
#include "market/StoreEngine.h"
#include "overview/ItemOverview.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "scene/cases/CaseScreenKeys.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "scene/overview/DropActions.h"

namespace scene {
namespace {

constexpr float ControlWidth = 420;
constexpr float ControlHeight = 96;
constexpr float ControlGap = 30;
// Low on the screen, about the centre and clear of the pattern badge at its right (from x 430), where
// an opened drop has no fitting controls.
constexpr float RowX = -20;
constexpr float RowY = -452;

platform::Text* LabelOf(platform::Button& button) {
    platform::GameObject* label = button.Object().ChildNamed("Label");
    auto* text = label ? label->GetComponent<platform::Text>() : nullptr;
    if (text) text->overflow = platform::TextOverflow::ShrinkToFit;
    return text;
}

}  // namespace

void AddDropActionsFeature(SceneContext& context) {
    ItemOverview* overview = context.managers.overview;
    if (!overview || !overview->mainObj || !context.managers.cases) {
        platform::Log::Error("The overview has no screen; a drop offers no sale nor another opening");
        return;
    }
    platform::GameObject& row =
        AddObject(*overview->mainObj, "DropActions", At(RowX, RowY, 2 * ControlWidth + ControlGap, ControlHeight));
    DropActions& actions = row.AddComponent<DropActions>();
    DropActions* target = &actions;
    actions.sell =
        &AddButton(row, "Sell", TopLeft(0, 0, ControlWidth, ControlHeight), " ", [target] { target->Sell(); });
    actions.sellLabel = LabelOf(*actions.sell);
    actions.another = &AddButton(
        row, "Another", TopLeft(ControlWidth + ControlGap, 0, ControlWidth, ControlHeight), " ",
        [target] { target->OpenAnother(); }, Theme::AccentDark);
    actions.anotherLabel = LabelOf(*actions.another);
    actions.overview = overview;
    actions.inventory = context.managers.inventory;
    actions.openOwnedCase = context.links.openOwnedCase;
    actions.ownsCase = [](const std::string& name) {
        return PlayerData::instance && LastOwnedCase(PlayerData::instance->saveData.itemData, name).has_value();
    };
    if (StoreEngine* store = context.managers.store)
        actions.openPurchase = [store](const std::string& name) { store->OpenCasePurchasePanel(name); };
    actions.onSold = context.links.itemSold;
    auto& keys = row.AddComponent<CaseScreenKeys>();
    keys.openControl = actions.another;
    keys.open = [target] { target->PressAnotherSoon(); };
    actions.Follow(*context.managers.cases);
    row.SetActive(false);
}

}  // namespace scene
