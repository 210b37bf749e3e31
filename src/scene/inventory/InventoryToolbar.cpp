#include "scene/inventory/InventoryToolbar.h"

#include <string>

#include "inventory/InventoryView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "scene/common/UiFactory.h"
#include "ui/ShrinkToFit.h"

namespace scene {
namespace {

constexpr float Inset = 30;
constexpr float SearchWidth = 450;
constexpr float LabelWidth = 150;
constexpr float ChipWidth = 200;
constexpr float ChipGap = 12;
constexpr float DuplicatesWidth = 380;
constexpr float ControlHeight = 76;
constexpr float SummaryWidth = 1100;
constexpr float StackWidth = 260;

// Anchors and pivot sit at the left middle, so x is the control's left edge and the control is
// centred vertically in the bar.
platform::RectLayout LeftAt(float x, float width) {
    return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {width, ControlHeight}};
}

// Recolours the whole row on each call, so the previously lit chip goes dark without being
// remembered.
void LightChip(const InventoryToolbarParts& parts, InventorySort current) {
    for (size_t i = 0; i < parts.sorts.size(); ++i)
        if (platform::Image* image =
                parts.sorts[i] ? parts.sorts[i]->Object().GetComponent<platform::Image>() : nullptr)
            image->color = static_cast<InventorySort>(i) == current ? Theme::AccentDark : Theme::PanelRaised;
}

void LightStack(const InventoryToolbarParts& parts, bool stacked) {
    if (platform::Image* image = parts.stack ? parts.stack->Object().GetComponent<platform::Image>() : nullptr)
        image->color = stacked ? Theme::AccentDark : Theme::PanelRaised;
}

// Under the bar's right end: the worth and count, then the stack choice at the very end.
void BuildSummary(platform::GameObject& bar, InventoryToolbarParts& parts) {
    platform::GameObject& line =
        AddObject(bar, "Summary", {{1, 0}, {1, 0}, {1, 1}, {0, -6}, {SummaryWidth, ToolbarSummaryHeight}});
    const float height = ToolbarSummaryHeight - 6;
    parts.summary = &AddLabel(line, "Worth", TopLeft(0, 0, SummaryWidth - StackWidth - 20, ToolbarSummaryHeight), "",
                              30, platform::TextAlignment::MiddleRight, Theme::TextDim);
    parts.summary->wordWrap = false;
    parts.summary->overflow = platform::TextOverflow::ShrinkToFit;
    parts.stack = &AddButton(line, "Stack", TopLeft(SummaryWidth - StackWidth, 3, StackWidth, height),
                             Key{"StackCases"}, nullptr);
    auto* label = parts.stack->Object().ChildNamed("Label")->GetComponent<platform::Text>();
    label->fontSize = 28;
    label->overflow = platform::TextOverflow::ShrinkToFit;
}

}  // namespace

InventoryToolbarParts BuildInventoryToolbar(platform::GameObject& page) {
    InventoryToolbarParts parts;
    platform::GameObject& bar =
        AddObject(page, "Toolbar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -ToolbarTop}, {-2 * Inset, ToolbarHeight}});
    parts.bar = &bar;
    // The search, the sort chips and the duplicates' button side by side need the reference's width.
    auto& fit = bar.AddComponent<ShrinkToFit>();
    fit.margin = Inset;
    fit.minimumSize = {2100, ToolbarHeight};
    parts.search = &AddInputField(bar, "Search", LeftAt(0, SearchWidth), Key{"SearchPlaceholder"});
    parts.search->characterLimit = 40;
    // The field's own dark fill would vanish into the page behind it.
    parts.search->Object().GetComponent<platform::Image>()->color = Theme::Panel;
    float x = SearchWidth + 24;
    platform::Text& sortLabel = AddLabel(bar, "SortLabel", LeftAt(x, LabelWidth), Key{"SortLabel"}, 32,
                                         platform::TextAlignment::MiddleRight, Theme::TextDim);
    // One word that must not break: it shrinks instead.
    sortLabel.wordWrap = false;
    sortLabel.overflow = platform::TextOverflow::ShrinkToFit;
    x += LabelWidth + 16;
    for (int i = 0; i < InventorySortCount; ++i) {
        const std::string name(InventorySortName(static_cast<InventorySort>(i)));
        platform::Button& chip = AddButton(bar, "Sort" + name, LeftAt(x, ChipWidth), Key{"Sort_" + name}, nullptr);
        // One size for every chip, small enough for the longest word in either language.
        auto* label = chip.Object().ChildNamed("Label")->GetComponent<platform::Text>();
        label->fontSize = 30;
        label->overflow = platform::TextOverflow::ShrinkToFit;
        parts.sorts[static_cast<size_t>(i)] = &chip;
        x += ChipWidth + ChipGap;
    }
    parts.sellDuplicates =
        &AddButton(bar, "SellDuplicates", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {DuplicatesWidth, ControlHeight}},
                   Key{"SellDuplicates"}, nullptr, Theme::AccentDark);
    parts.sellDuplicates->Object().ChildNamed("Label")->GetComponent<platform::Text>()->overflow =
        platform::TextOverflow::ShrinkToFit;
    BuildSummary(bar, parts);
    return parts;
}

void WireInventoryToolbar(InventoryView& view, const InventoryToolbarParts& parts) {
    InventoryView* shown = &view;
    view.RestoreSort();
    LightChip(parts, view.Sort());
    view.RestoreStacked();
    LightStack(parts, view.Stacked());
    parts.stack->onClick.AddListener([shown, parts] {
        shown->SetStacked(!shown->Stacked());
        LightStack(parts, shown->Stacked());
    });
    parts.search->onValueChanged.AddListener([shown](const std::string& text) { shown->SetSearch(text); });
    for (size_t i = 0; i < parts.sorts.size(); ++i) {
        const auto sort = static_cast<InventorySort>(i);
        parts.sorts[i]->onClick.AddListener([shown, sort, parts] {
            shown->SetSort(sort);
            LightChip(parts, sort);
        });
    }
}

}  // namespace scene
