#include <string>

#include "catalogue/CatalogueData.h"
#include "catalogue/CollectionName.h"
#include "market/FilterChips.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/UiFactory.h"
#include "scene/market/MarketScene.h"
#include "ui/FlowLayout.h"

namespace scene {
namespace {

constexpr float ChipHeight = 52;
constexpr glm::vec2 ChipSpacing{8, 8};
constexpr float CaptionWidth = 220;
constexpr float ChipsLeft = 250;
constexpr float ChipsWidth = 1830;

// What a chip reads: the weapon's display name, the collection's name in words, or a localized word.
struct ChipText {
    std::string text;
    bool localized = false;
};

ChipText TextOf(const std::string& chipName, const CatalogueData& catalogue) {
    const std::string value = chipName.substr(chipName.find('_') + 1);
    if (chipName.starts_with("Item_")) {
        if (auto type = ParseEnum<mainDBTypes::Type>(value)) {
            // Weapons go by their model's name in every language; stickers and charms are words.
            if (*type == mainDBTypes::Type::Sticker) return {"Sticker", true};
            if (*type == mainDBTypes::Type::Charm) return {"Charm", true};
            return {catalogue.DisplayName(*type)};
        }
    } else if (chipName.starts_with("Collection_")) {
        // The object name keeps the enumerator; the player reads the name the rest of the game shows.
        if (auto collection = ParseEnum<mainDBTypes::Collection_>(value)) return {CollectionDisplayName(*collection)};
    }
    return {chipName, true};  // rarities and categories: the chip's name is the language key
}

platform::GameObject& AddChip(platform::GameObject& row, const std::string& chipName, float width,
                              const CatalogueData& catalogue) {
    const ChipText text = TextOf(chipName, catalogue);
    platform::Button& chip =
        AddButton(row, chipName, TopLeft(0, 0, width, ChipHeight), "", nullptr, Theme::PanelRaised);
    platform::Text& label = text.localized ? AddLabel(chip.Object(), "Label", Fill(6), Key{text.text}, 24)
                                           : AddLabel(chip.Object(), "Label", Fill(6), text.text, 24);
    label.overflow = platform::TextOverflow::ShrinkToFit;
    return chip.Object();
}

// A caption and a flowing row of chips; returns the row, whose children are the chips.
platform::GameObject& AddGroup(platform::GameObject& box, std::string name, Key caption, float top, int lines,
                               const std::vector<std::string>& chips, float chipWidth, const CatalogueData& catalogue) {
    AddLabel(box, name + "Caption", TopLeft(30, top, CaptionWidth, ChipHeight), std::move(caption), 30,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    // The last line has no spacing after it: two lines take 2 * (52 + 8) - 8 = 112.
    const float height = static_cast<float>(lines) * (ChipHeight + ChipSpacing.y) - ChipSpacing.y;
    platform::GameObject& row = AddObject(box, std::move(name), TopLeft(ChipsLeft, top, ChipsWidth, height));
    auto& flow = row.AddComponent<FlowLayout>();
    flow.spacing = ChipSpacing;
    for (const std::string& chip : chips) AddChip(row, chip, chipWidth, catalogue);
    flow.Arrange();  // the chips are placed before the panel is first shown
    return row;
}

// Rounds up to whole lines. One ChipSpacing.x is added to the row width because the last chip
// needs no gap: at width 172, 1838 / 180 gives 10 per line, so 23 chips need (23 + 9) / 10 = 3
// lines; at width 222, 1838 / 230 gives 7. The chip width must not exceed ChipsWidth, or perLine
// becomes 0 and the division fails.
int LinesFor(size_t chips, float chipWidth) {
    const auto perLine = static_cast<size_t>((ChipsWidth + ChipSpacing.x) / (chipWidth + ChipSpacing.x));
    return static_cast<int>((chips + perLine - 1) / perLine);
}

}  // namespace

FilterPanelParts BuildFilterPanel(platform::GameObject& canvas, const CatalogueData& catalogue) {
    FilterPanelParts parts;
    platform::GameObject& root = AddPanel(canvas, "Filter", Fill(), Theme::Shade, 0).Object();
    parts.filterMain = &root;
    platform::GameObject& box = AddPanel(root, "Box", Fill(24)).Object();
    AddLabel(box, "Title", TopLeft(30, 16, 600, 70), Key{"Filter"}, 48, platform::TextAlignment::MiddleLeft);
    parts.clearButton =
        &AddButton(box, "Clear", {{1, 1}, {1, 1}, {1, 1}, {-560, -16}, {250, 76}}, Key{"Clear"}, nullptr);
    parts.applyButton = &AddButton(box, "Apply", {{1, 1}, {1, 1}, {1, 1}, {-290, -16}, {250, 76}}, Key{"Apply"},
                                   nullptr, Theme::AccentDark);
    parts.closeButton =
        &AddButton(box, "Close", {{1, 1}, {1, 1}, {1, 1}, {-20, -16}, {250, 76}}, Key{"Close"}, nullptr);

    const FilterChipNames chips = ChipNamesFor(catalogue);
    struct Group {
        const char* name;
        const char* caption;
        const std::vector<std::string>* chips;
        float chipWidth;
    };
    const Group groups[] = {{"Item", "FilterItem", &chips.item, 172},
                            {"Rarity", "FilterRarity", &chips.rarity, 172},
                            {"Collection", "FilterCollection", &chips.collection, 222},
                            {"Category", "FilterCategory", &chips.category, 222}};
    float top = 110;
    for (const Group& group : groups) {
        const int lines = LinesFor(group.chips->size(), group.chipWidth);
        parts.filtres.push_back(
            &AddGroup(box, group.name, Key{group.caption}, top, lines, *group.chips, group.chipWidth, catalogue));
        top += static_cast<float>(lines) * (ChipHeight + ChipSpacing.y) + 20;
    }
    AddPanel(box, "Divider", TopLeft(30, top, 2050, 3), Theme::PanelRaised, 1).raycastTarget = false;
    top += 20;
    AddLabel(box, "SelectedCaption", TopLeft(30, top, CaptionWidth, ChipHeight), Key{"FilterSelected"}, 30,
             platform::TextAlignment::MiddleLeft, Theme::Accent);
    parts.categories = &AddObject(box, "Selected", TopLeft(ChipsLeft, top, ChipsWidth, 2 * ChipHeight + ChipSpacing.y));
    parts.categories->AddComponent<FlowLayout>().spacing = ChipSpacing;
    root.SetActive(false);
    return parts;
}

}  // namespace scene
