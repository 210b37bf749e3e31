#include "art/SkinStyle.h"

#include <array>
#include <utility>

namespace art {

namespace {

using StylePainter = void (*)(Canvas&, const StyleContext&);

constexpr std::array<std::pair<std::string_view, StylePainter>, 14> painters{{
    {"solid", PaintSolid},
    {"noise", PaintNoise},
    {"camo", PaintCamo},
    {"stripes", PaintStripes},
    {"gradient", PaintGradient},
    {"geometric", PaintGeometric},
    {"marks", PaintMarks},
    {"splatter", PaintSplatter},
    {"hexgrid", PaintHexgrid},
    {"waves", PaintWaves},
    {"marble", PaintMarble},
    {"flames", PaintFlames},
    {"circuit", PaintCircuit},
    {"metallic", PaintMetallic},
}};

// Names must match exactly, including case.
StylePainter Find(std::string_view style) {
    for (const auto& [name, painter] : painters)
        if (name == style) return painter;
    return nullptr;
}

}  // namespace

bool IsSkinStyle(std::string_view style) { return Find(style) != nullptr; }

void PaintStyle(std::string_view style, Canvas& canvas, const StyleContext& context) {
    const StylePainter painter = Find(style);
    (painter ? painter : PaintNoise)(canvas, context);
}

}  // namespace art
