#pragma once
// Draws labels, and a focused field's caret and selection. Each label is laid out at the window's real pixel size (so
// glyphs stay sharp at any window size) and painted once into a texture kept under (text, size, colour, box,
// alignment); a screen that does not change costs one textured quad per label. Textures not drawn for a few seconds are
// dropped, and past a byte budget the least recently drawn go at once: a label whose text changes every frame (a
// counter rolling up) would otherwise keep a few seconds of its frames.
#include <cstdint>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "platform/core/Rect.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/GlTexture.h"
#include "platform/render/TextLayout.h"
#include "platform/widgets/Text.h"

namespace platform {

class QuadPainter;

class TextPainter {
public:
    // Frames a texture may go undrawn before it is dropped.
    static constexpr int64_t KeepFrames = 180;
    // What the kept textures may weigh together; those drawn in the current frame always stay.
    static constexpr size_t ByteBudget = size_t{32} << 20;

    // `pixels`: the label's rectangle in framebuffer pixels; `pixelsPerUnit`: the canvas scale.
    // `tint` multiplies the label's colours (a tinted control, TintGroup); alpha is its opacity.
    void Draw(const Text& label, const Rect& pixels, float pixelsPerUnit, float alpha, QuadPainter& painter,
              const Color& tint = Color::White());
    void EndFrame();

    size_t CachedTextures() const { return cache.size(); }
    size_t CachedBytes() const { return cachedBytes; }

private:
    struct Key {
        std::string text;
        bool richText;
        float pixelsPerUnit;
        float fontSize;
        uint32_t rgb;
        int boxWidth;
        int boxHeight;
        TextAlignment alignment;
        TextOverflow overflow;
        bool wordWrap;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        GlTexture texture;
        int64_t lastUsed = 0;
        size_t bytes = 0;
    };

    static Key MakeKey(const Text& label, const Rect& pixels, float pixelsPerUnit);
    // The label's picture, made once per key; null when there is nothing to draw.
    const GlTexture* Texture(const Text& label, const Rect& pixels, float pixelsPerUnit);
    GlTexture Build(const Key& key);
    void TrimToBudget();
    // The end of a one-line text of one run that fits `boxWidth` (KeepEnd).
    TextBlock LayoutEnd(TextLayoutRequest request, int boxWidth);
    // The start of a one-run line that fits the box with "…" after it.
    TextBlock LayoutStart(TextLayoutRequest request, int boxWidth);

    FontLibrary fonts;
    std::unordered_map<Key, Entry, KeyHash> cache;
    int64_t frame = 0;
    size_t cachedBytes = 0;
};

}  // namespace platform
