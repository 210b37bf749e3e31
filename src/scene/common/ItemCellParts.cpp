#include "scene/common/ItemCellParts.h"

#include <string>

#include "inventory/ItemCellBinder.h"
#include "platform/widgets/Image.h"
#include "scene/common/Theme.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

constexpr float StickerSize = 46;
constexpr float CharmSize = 58;
constexpr float BadgeSize = 40;

// Anchors and pivot share the corner, so x and y are insets from it. They are negated because
// positive offsets would push the part out past the right and top edges.
platform::RectLayout TopRight(float x, float y, float width, float height) {
    return {{1, 1}, {1, 1}, {1, 1}, {-x, -y}, {width, height}};
}

platform::RectLayout TopLeftCorner(float x, float y, float width, float height) {
    return {{0, 1}, {0, 1}, {0, 1}, {x, -y}, {width, height}};
}

platform::RectLayout BottomLeft(float x, float y, float width, float height) {
    return {{0, 0}, {0, 0}, {0, 0}, {x, y}, {width, height}};
}

}  // namespace

void BuildItemCellParts(platform::GameObject& cell, ItemCellBinder& binder) {
    binder.rarity = &AddPanel(cell, "Rarity", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10}}, Theme::Accent, 5);
    binder.rarity->raycastTarget = false;
    binder.item = &AddImage(cell, "Icon", At(0, 30, CellWidth - 40, CellHeight - 120));
    binder._name = &AddLabel(cell, "Name", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 24}, {-24, 70}}, "", 24);
    binder._name->overflow = platform::TextOverflow::ShrinkToFit;

    // Top right, clear of the picture's own rarity mark: the range marker, then what the skin is
    // (pattern art, StatTrack).
    binder.stattrack = &AddLabel(cell, "StatTrack", TopRight(104, 12, 50, BadgeSize), Key{"BadgeStatTrack"}, 28,
                                 platform::TextAlignment::MiddleRight, Theme::StatTrackOrange)
                            .Object();
    platform::Image& pattern = AddImage(cell, "Pattern", TopRight(58, 12, BadgeSize, BadgeSize), "art/action/pattern");
    pattern.color = Theme::TextDim;
    binder.pattern = &pattern.Object();
    platform::Image& use = AddImage(cell, "Use", TopRight(12, 12, BadgeSize, BadgeSize), "art/action/use");
    use.color = Theme::Accent;
    binder.use = &use.Object();

    // The player's own marks. "New" straddles the card's top edge, between the picture's rarity mark
    // and the badges; the lock sits at the left, under the rarity mark.
    platform::Image& fresh =
        AddPanel(cell, "New", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 4}, {92, 32}}, Theme::Accent, 10);
    fresh.raycastTarget = false;
    AddLabel(fresh.Object(), "Label", Fill(3), Key{"BadgeNew"}, 22, platform::TextAlignment::MiddleCenter,
             Theme::Backdrop)
        .overflow = platform::TextOverflow::ShrinkToFit;
    binder.newMark = &fresh.Object();
    fresh.Object().SetActive(false);
    platform::Image& lock = AddImage(cell, "Locked", TopLeftCorner(10, 56, BadgeSize, BadgeSize), "art/action/lock");
    lock.color = Theme::TextMain;
    lock.raycastTarget = false;
    binder.lockMark = &lock.Object();
    lock.Object().SetActive(false);
    // A stack's count, where a case has no badges.
    platform::Image& stack = AddPanel(cell, "Stack", TopRight(10, 12, 110, 48), Theme::Backdrop, 12);
    stack.raycastTarget = false;
    binder.stackCount =
        &AddLabel(stack.Object(), "Count", Fill(4), "", 32, platform::TextAlignment::MiddleCenter, Theme::Accent);
    binder.stackCount->overflow = platform::TextOverflow::ShrinkToFit;
    binder.stackMark = &stack.Object();
    stack.Object().SetActive(false);

    // The fitted stickers in a row above the name, the charm at the right.
    for (size_t i = 0; i < binder.stickers.size(); ++i) {
        const float x = 12 + static_cast<float>(i) * (StickerSize + 4);
        binder.stickers[i] =
            &AddImage(cell, "Sticker" + std::to_string(i), BottomLeft(x, 92, StickerSize, StickerSize));
    }
    binder.charm = &AddImage(cell, "Charm", {{1, 0}, {1, 0}, {1, 0}, {-10, 88}, {CharmSize, CharmSize}});
}

}  // namespace scene
