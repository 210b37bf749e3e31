#include "scene/common/PadHintRow.h"

#include <array>

#include "platform/widgets/Image.h"
#include "scene/common/PageArea.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "ui/CentredRow.h"
#include "ui/ShowWhilePadInUse.h"

namespace scene {

namespace {

struct Hint {
    const char* name;    // the object's name
    const char* button;  // as printed on the pad, the same in every language
    float buttonWidth;
    const char* key;  // what it does, from the language tables
};

constexpr std::array<Hint, 4> Hints{{
    {"Select", "A", 40, "PadSelect"},
    {"Back", "B", 40, "PadBack"},
    {"Pages", "LB/RB", 96, "PadPages"},
    {"Settings", "Start", 84, "PadSettings"},
}};
constexpr float HintPitch = 360;
constexpr float LabelWidth = 210;
constexpr float BadgeGap = 12;

void AddHint(platform::GameObject& row, const Hint& hint, float centreX) {
    platform::GameObject& item = AddObject(row, hint.name, At(centreX, 0, HintPitch, PadHintRowHeight));
    const float left = -(hint.buttonWidth + BadgeGap + LabelWidth) / 2;
    platform::Image& badge =
        AddPanel(item, "Button", At(left + hint.buttonWidth / 2, 0, hint.buttonWidth, 30), Theme::Accent, 15);
    badge.raycastTarget = false;
    AddLabel(badge.Object(), "Label", Fill(), hint.button, 22, platform::TextAlignment::MiddleCenter, Theme::Backdrop);
    AddLabel(item, "Label", At(left + hint.buttonWidth + BadgeGap + LabelWidth / 2, 0, LabelWidth, PadHintRowHeight),
             Key{hint.key}, 24, platform::TextAlignment::MiddleLeft, Theme::TextMain);
}

}  // namespace

platform::GameObject& BuildPadHintRow(platform::GameObject& canvas) {
    // Just above the tab bar: full-screen screens keep their own controls clear of it there.
    platform::RectLayout rowRect{{0, 0}, {1, 0}, {0.5f, 0}, {0, TabBarHeight}, {0, PadHintRowHeight}};
    platform::GameObject& holder = AddObject(canvas, "PadHints", rowRect);
    platform::Image& row = AddPanel(holder, "Row", Fill(), Theme::Shade, 0);
    row.raycastTarget = false;
    const std::vector<float> xs = ui::CentredRowX(Hints.size(), HintPitch);
    for (size_t i = 0; i < Hints.size(); ++i) AddHint(row.Object(), Hints[i], xs[i]);
    row.Object().SetActive(false);
    holder.AddComponent<ShowWhilePadInUse>().shown = &row.Object();
    return holder;
}

void AddPadHintRow(SceneContext& context) { context.layers.Place(Layer::Bars, BuildPadHintRow(context.Canvas())); }

}  // namespace scene
