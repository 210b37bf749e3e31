#include "scene/overview/FittingControls.h"

#include <string>

#include "overview/ItemOverview.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

constexpr float FittingRowY = -478;
constexpr platform::Color SlotColour{1, 1, 1, 0.10f};
constexpr platform::Color ChosenSlotColour{Theme::Accent.r, Theme::Accent.g, Theme::Accent.b, 0.45f};

// Confirm and cancel side by side under the slots.
platform::GameObject& AddConfirmRow(platform::GameObject& overview, const char* name, const char* confirm,
                                    const char* confirmKey) {
    platform::GameObject& row = AddObject(overview, name, At(0, FittingRowY, 700, 100));
    AddButton(row, confirm, At(-180, 0, 330, 96), Key{confirmKey}, nullptr, Theme::AccentDark);
    AddButton(row, "Cancel", At(180, 0, 330, 96), Key{"Cancel"}, nullptr);
    row.SetActive(false);
    return row;
}

}  // namespace

FittingControlsParts BuildFittingControls(platform::GameObject& overview, const std::array<float, 4>& slotX,
                                          float slotY, float slotSize) {
    FittingControlsParts parts;
    platform::GameObject& slots = AddObject(overview, "StickerSlots", Fill());
    for (size_t i = 0; i < slotX.size(); ++i) {
        const float frame = slotSize + 16;
        platform::Button& slot =
            AddButton(slots, std::to_string(i), At(slotX[i], slotY, frame, frame), "", nullptr, SlotColour);
        AddLabel(slot.Object(), "Number", {{0, 1}, {0, 1}, {0, 1}, {6, -2}, {30, 30}}, std::to_string(i + 1), 24,
                 platform::TextAlignment::MiddleCenter, Theme::TextDim);
    }
    AddLabel(slots, "Title", At(slotX[0] - slotSize - 120, slotY, 220, 80), Key{"StickerSlot"}, 28,
             platform::TextAlignment::MiddleRight, Theme::TextDim);
    slots.SetActive(false);
    parts.stickersMain = &slots;
    parts.selectStickerButton = &AddConfirmRow(overview, "StickerFitting", "Apply", "ApplySticker");
    parts.setCharm = &AddConfirmRow(overview, "CharmFitting", "Attach", "AttachCharm");
    return parts;
}

void WireFittingControls(ItemOverview& overview, const FittingControlsParts& parts) {
    overview.stickersMain = parts.stickersMain;
    overview.selectStickerButton = parts.selectStickerButton;
    overview.setCharm = parts.setCharm;
    overview.slotColour = SlotColour;
    overview.chosenSlotColour = ChosenSlotColour;
    ItemOverview* target = &overview;
    for (int i = 0; i < 4; ++i)
        parts.stickersMain->Child(static_cast<size_t>(i))
            ->GetComponent<platform::Button>()
            ->onClick.AddListener([target, i] { target->SetSticker(i); });
    auto onClick = [](platform::GameObject& row, const char* name, std::function<void()> handler) {
        row.ChildNamed(name)->GetComponent<platform::Button>()->onClick.AddListener(std::move(handler));
    };
    onClick(*parts.selectStickerButton, "Apply", [target] { target->SaveStickerPosition(); });
    onClick(*parts.selectStickerButton, "Cancel", [target] { target->CloseOverview(); });
    onClick(*parts.setCharm, "Attach", [target] { target->SaveCharm(); });
    onClick(*parts.setCharm, "Cancel", [target] { target->CloseOverview(); });
}

}  // namespace scene
