#pragma once
// The skin families: each paints the whole texture with its look (camo blobs, stripes, flames...),
// laid out over the weapon's outline so a long rifle and a short pistol both show the pattern at a
// sensible size. The region colours and the finish go on afterwards (SkinPainter).
#include <cmath>
#include <cstdint>
#include <string_view>

#include "art/Canvas.h"
#include "art/Rgba.h"

namespace art {

struct StyleContext {
    Affine toLocal;      // texture pixels -> local units, the outline's longer side spanning 1
    Point extent{1, 1};  // the outline's box in local units, from (0, 0)
    Palette palette;
    uint32_t seed = 0;
    int detail = 0;  // 0 plain .. 5 richest

    Point Local(int x, int y) const { return toLocal.Apply({x + 0.5f, y + 0.5f}); }
    // Local position with y measured 0 (top) .. 1 (bottom) of the outline's box.
    float Height(Point local) const { return extent.y > 0 ? local.y / extent.y : local.y; }
    // The width of one texture pixel in local units, for edges smoothed over about a pixel.
    float PixelSize() const { return std::hypot(toLocal.a, toLocal.c); }
};

// False for a style no family paints; PaintStyle then paints "noise".
bool IsSkinStyle(std::string_view style);
void PaintStyle(std::string_view style, Canvas& canvas, const StyleContext& context);

// The families, by file.
void PaintSolid(Canvas& canvas, const StyleContext& c);
void PaintNoise(Canvas& canvas, const StyleContext& c);
void PaintCamo(Canvas& canvas, const StyleContext& c);
void PaintStripes(Canvas& canvas, const StyleContext& c);
void PaintGradient(Canvas& canvas, const StyleContext& c);
void PaintGeometric(Canvas& canvas, const StyleContext& c);
void PaintMarks(Canvas& canvas, const StyleContext& c);
void PaintSplatter(Canvas& canvas, const StyleContext& c);
void PaintHexgrid(Canvas& canvas, const StyleContext& c);
void PaintWaves(Canvas& canvas, const StyleContext& c);
void PaintMarble(Canvas& canvas, const StyleContext& c);
void PaintFlames(Canvas& canvas, const StyleContext& c);
void PaintCircuit(Canvas& canvas, const StyleContext& c);
void PaintMetallic(Canvas& canvas, const StyleContext& c);

}  // namespace art
