#include "scene/market/SaleWarning.h"

#include "market/StoreEngine.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/UiFactory.h"
#include "ui/Closable.h"
#include "ui/EnterToConfirm.h"
#include "ui/ShrinkToFit.h"

namespace scene {

SaleWarningParts BuildSaleWarning(platform::GameObject& marketScreen) {
    SaleWarningParts parts;
    platform::GameObject& panel = AddPanel(marketScreen, "SaleWarning", Fill(), Theme::Shade, 0).Object();
    platform::GameObject& box = AddPanel(panel, "Box", At(0, 0, 1000, 380)).Object();
    box.AddComponent<ShrinkToFit>();
    AddLabel(box, "Text", At(0, 80, 900, 140), Key{"SaleWarningText"}, 40).overflow =
        platform::TextOverflow::ShrinkToFit;
    parts.sellButton = &AddButton(box, "Sell", At(-210, -100, 360, 96), Key{"Sell"}, nullptr, Theme::AccentDark);
    parts.cancelButton = &AddButton(box, "Cancel", At(210, -100, 360, 96), Key{"Cancel"}, nullptr);
    panel.AddComponent<Closable>(parts.cancelButton);
    panel.AddComponent<ui::EnterToConfirm>(parts.sellButton);
    marketScreen.AddComponent<ShutOnOpen>().panel = &panel;
    panel.SetActive(false);
    parts.panel = &panel;
    return parts;
}

void WireSaleWarning(StoreEngine& store, platform::Button& sell, const SaleWarningParts& parts) {
    StoreEngine* market = &store;
    platform::GameObject* panel = parts.panel;
    sell.onClick.AddListener([market, panel] {
        if (market->ShownItemCarriesAdditions())
            panel->SetActive(true);
        else
            market->SellItem();
    });
    parts.sellButton->onClick.AddListener([market, panel] {
        panel->SetActive(false);
        market->SellItem();
    });
    parts.cancelButton->onClick.AddListener([panel] { panel->SetActive(false); });
}

void ShutOnOpen::OnEnable() {
    if (panel) panel->SetActive(false);
}

void ShutOnOpen::OnCloned(const platform::CloneMap& map) { panel = map.Remap(panel); }

}  // namespace scene
