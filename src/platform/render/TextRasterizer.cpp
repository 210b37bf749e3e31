/*
 * Paints laid-out lines into an RGBA picture. Rasterize makes a transparent surface the size of
 * the block, PaintLine blends each line's glyphs onto it, and the rows are then copied into the
 * image.
 */
#include "platform/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace platform {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

void PaintLine(const TextLine& line, int left, int top, SDL_Surface* target) {
    for (const TextPiece& piece : line.pieces) {
        const SDL_Color color{Byte(piece.color.r), Byte(piece.color.g), Byte(piece.color.b), Byte(piece.color.a)};
        Surface glyphs(TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), color));
        // A piece that cannot be rendered is left out; the others keep their places.
        if (!glyphs) continue;
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
        // Lowers smaller fonts onto the shared baseline: with a line ascent of 20, a piece with
        // ascent 12 starts 8 pixels down.
        SDL_Rect at{left + piece.x, top + line.ascent - TTF_FontAscent(piece.font), 0, 0};
        SDL_BlitSurface(glyphs.get(), nullptr, target, &at);
    }
}

}  // namespace

PixelImage TextRasterizer::Rasterize(const TextBlock& block, float alignX) {
    const int width = std::min(block.width, MaxSide);
    const int height = std::min(block.height, MaxSide);
    if (width <= 0 || height <= 0) return {};
    Surface target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target) return {};
    SDL_FillRect(target.get(), nullptr, 0);
    int top = 0;
    for (const TextLine& line : block.lines) {
        // Measured against the full block width, so cutting at MaxSide does not shift the lines.
        const int left = static_cast<int>(std::lround((block.width - line.width) * alignX));
        PaintLine(line, left, top, target.get());
        top += line.height;
    }
    PixelImage image(width, height);
    const auto* pixels = static_cast<const uint8_t*>(target->pixels);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // Copied row by row, since the surface's pitch may be larger than the pixels of a row.
    for (int row = 0; row < height; ++row)
        std::memcpy(image.rgba.data() + row * rowBytes, pixels + static_cast<size_t>(row) * target->pitch, rowBytes);
    return image;
}

}  // namespace platform
