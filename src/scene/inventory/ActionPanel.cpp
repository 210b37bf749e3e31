#include "scene/inventory/ActionPanel.h"

#include "inventory/InventoryEngine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"
#include "ui/StackActiveChildren.h"

namespace scene {
namespace {

constexpr float PanelWidth = 460;
constexpr float PanelMargin = 24;
constexpr float PointerSize = 44;
constexpr float ActionHeight = 88;
constexpr float ActionGap = 12;
constexpr float IconSize = 56;

// Assumes the enum's values run from 0 and stay below AdditionActionCount, the size of the array
// it indexes.
constexpr size_t Slot(AdditionAction action) { return static_cast<size_t>(action); }

// One action: its glyph at the left, its name beside it.
platform::GameObject& AddAction(platform::GameObject& content, std::string name, Key label, std::string icon,
                                platform::Color color = Theme::PanelRaised) {
    platform::GameObject& control =
        AddButton(content, std::move(name), At(0, 0, PanelWidth - 2 * PanelMargin, ActionHeight), std::move(label),
                  nullptr, color)
            .Object();
    AddImage(control, "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {IconSize, IconSize}}, std::move(icon));
    platform::GameObject& text = *control.ChildNamed("Label");
    // The label moves clear of the icon: 20 + 56 + 20 = 96 from the left and 16 from the right.
    // The control is 460 - 48 = 412 wide, so 412 - 112 = 300 remains for the name.
    text.rect = {{0, 0}, {1, 1}, {0, 0.5f}, {20 + IconSize + 20, 0}, {-(20 + IconSize + 20) - 16, 0}};
    text.GetComponent<platform::Text>()->alignment = platform::TextAlignment::MiddleLeft;
    return control;
}

}  // namespace

ActionPanelParts BuildActionPanel(platform::GameObject& canvas) {
    ActionPanelParts parts;
    parts.closeButton = &AddButton(canvas, "ActionPanel", Fill(), "", nullptr, platform::Color::Clear());
    parts.parent = &parts.closeButton->Object();
    // The engine moves the panel to the finger and flips its pivot; anchored at the layer's centre.
    platform::GameObject& panel = AddPanel(*parts.parent, "Panel", At(0, 0, PanelWidth, 150)).Object();
    parts.panel = &panel;
    // One points left at a finger the panel opens rightwards from, the other the other way.
    platform::Image& pointerRight =
        AddImage(panel, "PointerRight", {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {4, 0}, {PointerSize, PointerSize}},
                 "art/action/pointer-left");
    pointerRight.color = Theme::Panel;
    parts.pointerRight = &pointerRight.Object();
    platform::GameObject& content = AddObject(panel, "Content", Fill(PanelMargin));
    platform::Image& pointerLeft =
        AddImage(panel, "PointerLeft", {{1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {-4, 0}, {PointerSize, PointerSize}},
                 "art/action/pointer-right");
    pointerLeft.color = Theme::Panel;
    parts.pointerLeft = &pointerLeft.Object();
    auto& stack = content.AddComponent<ui::StackActiveChildren>();
    stack.gap = ActionGap;
    stack.resized = &panel;
    stack.margin = 2 * PanelMargin;
    // In the order the player reads them: the entry's own action first, selling last.
    auto add = [&](AdditionAction action, const char* name, const char* key, const char* icon,
                   platform::Color color = Theme::PanelRaised) {
        parts.content[Slot(action)] = &AddAction(content, name, Key{key}, std::string("art/action/") + icon, color);
    };
    add(AdditionAction::Open, "Open", "Open", "open", Theme::AccentDark);
    add(AdditionAction::Sticker, "Sticker", "ActionSticker", "sticker", Theme::AccentDark);
    add(AdditionAction::Charm, "Charm", "ActionCharm", "charm", Theme::AccentDark);
    add(AdditionAction::Inspect, "Inspect", "Inspect", "inspect");
    add(AdditionAction::Use, "Use", "ActionUse", "use");
    add(AdditionAction::Craft, "Craft", "ActionCraft", "craft");
    add(AdditionAction::Lock, "Lock", "ActionLock", "lock");
    add(AdditionAction::Unlock, "Unlock", "ActionUnlock", "unlock");
    add(AdditionAction::Sell, "Sell", "ActionSell", "sell");
    parts.parent->SetActive(false);
    return parts;
}

void WireActionPanel(InventoryEngine& inventory, const ActionPanelParts& parts) {
    inventory.additionParent = parts.parent;
    inventory.additionPanel = parts.panel;
    inventory.additionPointerRight = parts.pointerRight;
    inventory.additionPointerLeft = parts.pointerLeft;
    inventory.additionPanelContent = parts.content;
    InventoryEngine* engine = &inventory;
    OnClick(parts.parent, [engine] { engine->CloseAddition(); });
    OnClick(parts.content[Slot(AdditionAction::Open)], [engine] { engine->OpenCase(); });
    OnClick(parts.content[Slot(AdditionAction::Inspect)], [engine] { engine->OverviewFromAdditionUI(); });
    OnClick(parts.content[Slot(AdditionAction::Sticker)], [engine] { engine->SelectWeaponForSticker(); });
    OnClick(parts.content[Slot(AdditionAction::Charm)], [engine] { engine->SelectWeaponForCharm(); });
    OnClick(parts.content[Slot(AdditionAction::Use)], [engine] { engine->SelectWeaponForGame(); });
    OnClick(parts.content[Slot(AdditionAction::Craft)], [engine] { engine->StartSelectWeaponForCraft(); });
    OnClick(parts.content[Slot(AdditionAction::Lock)], [engine] { engine->SetTargetLocked(true); });
    OnClick(parts.content[Slot(AdditionAction::Unlock)], [engine] { engine->SetTargetLocked(false); });
}

}  // namespace scene
