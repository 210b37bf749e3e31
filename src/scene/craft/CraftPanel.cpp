#include "scene/craft/CraftPanel.h"

#include "craft/CraftSystem.h"
#include "inventory/InventoryEngine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/SelectionList.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

constexpr platform::Color Warning = platform::Color::FromBytes(240, 120, 100);

// A row as wide as the parent less 30 on each side, its top edge `y` below the parent's top:
// FromTop(84, 80) covers 84 to 164, and the next row starts at 176.
platform::RectLayout FromTop(float y, float height) { return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-60, height}}; }

}  // namespace

CraftPanelParts BuildCraftPanel(platform::GameObject& page) {
    CraftPanelParts parts;
    platform::GameObject& panel = AddPanel(page, "CraftPanel", SelectionSidePanel()).Object();
    parts.panel = &panel;
    AddLabel(panel, "Title", FromTop(24, 60), Key{"SelectForCraft"}, 34).overflow = platform::TextOverflow::ShrinkToFit;
    parts.status =
        &AddLabel(panel, "Status", FromTop(84, 80), "0/10", 64, platform::TextAlignment::MiddleCenter, Theme::Accent);
    AddLabel(panel, "OddsTitle", FromTop(176, 48), Key{"CraftOdds"}, 30, platform::TextAlignment::MiddleLeft,
             Theme::TextDim);
    AddPanel(panel, "OddsBackground", FromTop(228, 300), Theme::PanelRaised, 12).raycastTarget = false;
    parts.odds = &AddLabel(panel, "Odds", FromTop(240, 276), "", 28, platform::TextAlignment::UpperLeft);
    parts.odds->Object().rect.sizeDelta.x = -90;
    parts.odds->overflow = platform::TextOverflow::ShrinkToFit;
    parts.message =
        &AddLabel(panel, "Message", FromTop(534, 96), "", 26, platform::TextAlignment::MiddleCenter, Warning);
    parts.message->overflow = platform::TextOverflow::ShrinkToFit;
    parts.craftButton = &AddButton(panel, "Craft", {{0, 0}, {0, 0}, {0, 0}, {30, 30}, {260, 100}}, Key{"CraftButton"},
                                   nullptr, Theme::AccentDark);
    parts.cancelButton =
        &AddButton(panel, "Cancel", {{1, 0}, {1, 0}, {1, 0}, {-30, 30}, {260, 100}}, Key{"Cancel"}, nullptr);
    panel.SetActive(false);
    return parts;
}

void WireCraftPanel(CraftSystem& craft, InventoryEngine& inventory, const CraftPanelParts& parts) {
    inventory.craftAdditionUI = parts.panel;
    inventory.craftStatus = parts.status;
    craft.oddsText = parts.odds;
    craft.message = parts.message;
    craft.craftButton = parts.craftButton;
    CraftSystem* system = &craft;
    InventoryEngine* engine = &inventory;
    // The listeners hold plain pointers, so the craft system and the engine must live as long as
    // these buttons can be clicked.
    parts.craftButton->onClick.AddListener([system] { system->Craft(); });
    parts.cancelButton->onClick.AddListener([engine] { engine->CloseSelect(); });
}

}  // namespace scene
