#include "scene/inventory/ActionPanel.h"

#include "inventory/InventoryEngine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

constexpr float PanelWidth = 460;
constexpr float PanelHeight = 150;
constexpr float PointerSize = 36;
constexpr float ActionHeight = 100;

constexpr size_t Slot(AdditionAction action) { return static_cast<size_t>(action); }

}  // namespace

ActionPanelParts BuildActionPanel(platform::GameObject& canvas) {
    ActionPanelParts parts;
    parts.closeButton = &AddButton(canvas, "ActionPanel", Fill(), "", nullptr, platform::Color::Clear());
    parts.parent = &parts.closeButton->Object();
    // The engine moves the panel to the finger and flips its pivot; anchored at the layer's centre.
    platform::GameObject& panel = AddPanel(*parts.parent, "Panel", At(0, 0, PanelWidth, PanelHeight)).Object();
    parts.panel = &panel;
    AddPanel(panel, "PointerRight", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {PointerSize, PointerSize}},
             Theme::PanelRaised, 6);
    platform::GameObject& content = AddObject(panel, "Content", Fill(24));
    AddPanel(panel, "PointerLeft", {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {PointerSize, PointerSize}},
             Theme::PanelRaised, 6);
    // An entry offers either opening (a case) or inspecting (an item), so both share the one slot.
    const platform::RectLayout slot = At(0, 0, PanelWidth - 48, ActionHeight);
    parts.content[Slot(AdditionAction::Open)] =
        &AddButton(content, "Open", slot, Key{"Open"}, nullptr, Theme::AccentDark).Object();
    parts.content[Slot(AdditionAction::Inspect)] = &AddButton(content, "Inspect", slot, Key{"Inspect"}, nullptr).Object();
    parts.parent->SetActive(false);
    return parts;
}

void WireActionPanel(InventoryEngine& inventory, const ActionPanelParts& parts) {
    inventory.additionParent = parts.parent;
    inventory.additionPanel = parts.panel;
    inventory.additionPanelContent = parts.content;
    InventoryEngine* engine = &inventory;
    OnClick(parts.parent, [engine] { engine->CloseAddition(); });
    OnClick(parts.content[Slot(AdditionAction::Open)], [engine] { engine->OpenCase(); });
    OnClick(parts.content[Slot(AdditionAction::Inspect)], [engine] { engine->OverviewFromAdditionUI(); });
}

}  // namespace scene
