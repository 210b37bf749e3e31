#include "scene/inventory/EmptyHint.h"

#include "inventory/EmptyInventoryHint.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"

namespace scene {

void BuildEmptyHint(platform::GameObject& page, std::function<void(const std::string& pageName)> showPage) {
    platform::GameObject& hint = AddPanel(page, "EmptyHint", At(0, 10, 1300, 620)).Object();
    AddLabel(hint, "Caption", At(0, 215, 1150, 80), Key{"EmptyInventory"}, 54, platform::TextAlignment::MiddleCenter,
             Theme::Accent);
    AddLabel(hint, "Hint", At(0, 115, 1150, 100), Key{"EmptyInventoryHint"}, 34);
    AddButton(
        hint, "ToShop", At(0, 5, 440, 100), Key{"GoToShop"}, [showPage] { showPage("Shop"); }, Theme::AccentDark);
    platform::GameObject& noMoney = AddObject(hint, "NoMoney", At(0, -180, 1150, 200));
    AddLabel(noMoney, "Hint", At(0, 40, 1150, 90), Key{"NoMoneyHint"}, 30, platform::TextAlignment::MiddleCenter,
             Theme::TextDim);
    AddButton(noMoney, "ToAccount", At(0, -45, 440, 80), Key{"GoToRewards"}, [showPage] { showPage("Account"); });
    auto& watcher = page.AddComponent<EmptyInventoryHint>();
    watcher.hint = &hint;
    watcher.noMoneyLine = &noMoney;
}

}  // namespace scene
