/*
 * Draws labels from cached textures. Draw reduces a label to a Key, builds a texture through Build
 * when the cache has none for it, and places it in the label's box as one quad. Build sees only
 * the Key, so whatever changes the painted pixels has to be part of it; tint and opacity are
 * applied to the quad instead. EndFrame advances the frame count by which unused textures age.
 */
#include "platform/render/TextPainter.h"

#include <cmath>
#include <functional>

#include "platform/render/QuadPainter.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextRasterizer.h"
#include "platform/widgets/RichText.h"

namespace platform {

namespace {

// Below this a shrinking label stops getting smaller: unreadable text helps nobody.
constexpr float SmallestShrunkPixels = 6;

// The alignment's value counts through left, centre and right in threes: 5 gives 5 % 3 = 2, so
// 1.0, while AlignY takes 5 / 3 = 1, so 0.5.
float AlignX(TextAlignment alignment) { return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f; }

// 0 puts the block at the box's bottom, 1 at its top.
float AlignY(TextAlignment alignment) { return 1.0f - static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f; }

// Alpha is left out, as opacity comes with the draw and a fading label can keep its texture. The
// colour (1, 0.5, 0) packs to 0xff8000.
uint32_t PackRgb(const Color& color) {
    auto byte = [](float channel) { return static_cast<uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Color UnpackRgb(uint32_t rgb) {
    return Color::FromBytes(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

void Combine(size_t& seed, size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

}  // namespace

// Equality compares all the fields by itself; a field missing here would only cause more
// collisions.
size_t TextPainter::KeyHash::operator()(const Key& key) const {
    size_t seed = std::hash<std::string>{}(key.text);
    Combine(seed, std::hash<float>{}(key.fontSize));
    Combine(seed, std::hash<float>{}(key.pixelsPerUnit));
    Combine(seed, key.rgb);
    Combine(seed, static_cast<size_t>(key.boxWidth) << 32 | static_cast<uint32_t>(key.boxHeight));
    Combine(seed, static_cast<size_t>(key.alignment) << 8 | static_cast<size_t>(key.overflow) << 4 |
                      static_cast<size_t>(key.wordWrap) << 1 | static_cast<size_t>(key.richText));
    return seed;
}

TextPainter::Key TextPainter::MakeKey(const Text& label, const Rect& pixels, float pixelsPerUnit) {
    return {label.text,
            label.richText,
            pixelsPerUnit,
            label.fontSize,
            PackRgb(label.color),
            static_cast<int>(std::floor(pixels.width + 0.5f)),
            static_cast<int>(std::floor(pixels.height + 0.5f)),
            label.alignment,
            label.overflow,
            label.wordWrap};
}

// The negated comparisons also turn NaN away. A NaN in the key would not even equal itself, so the
// label would be built again at every draw.
void TextPainter::Draw(const Text& label, const Rect& pixels, float pixelsPerUnit, float alpha, QuadPainter& painter,
                       const Color& tint) {
    // Under a pixel tall (an object scaled to nothing) there is nothing to read.
    if (label.text.empty() || !(label.fontSize * pixelsPerUnit >= 1) || !std::isfinite(label.fontSize) || !(alpha > 0))
        return;
    Key key = MakeKey(label, pixels, pixelsPerUnit);
    auto found = cache.find(key);
    if (found == cache.end()) {
        GlTexture texture = Build(key);
        found = cache.emplace(std::move(key), Entry{std::move(texture)}).first;
    }
    found->second.lastUsed = frame;
    const GlTexture& texture = found->second.texture;
    // A failed build is cached as well, so it is not tried again each frame.
    if (texture.Id() == 0) return;
    // Snapped to whole pixels, so that texels and pixels coincide: a 31 wide texture centred in a
    // box at 10 and 100 wide lands at 10 + 34.5 + 0.5 = 45.
    const float x = std::floor(pixels.x + (pixels.width - texture.Width()) * AlignX(label.alignment) + 0.5f);
    const float y = std::floor(pixels.y + (pixels.height - texture.Height()) * AlignY(label.alignment) + 0.5f);
    QuadStyle style;
    style.pixels = {x, y, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    style.color = {tint.r, tint.g, tint.b, alpha};
    style.texture = &texture;
    style.textureAlpha = TextureAlpha::Premultiplied;
    painter.Draw(style);
}

GlTexture TextPainter::Build(const Key& key) {
    TextLayoutRequest request;
    if (key.richText) {
        request.runs = RichText::Parse(key.text);
    } else {
        request.runs.emplace_back();
        request.runs.back().text = key.text;
    }
    request.pixelSize = key.fontSize * key.pixelsPerUnit;
    request.pixelsPerUnit = key.pixelsPerUnit;
    request.color = UnpackRgb(key.rgb);
    // At least 1, because a wrap width of 0 would turn wrapping off.
    request.wrapWidth = key.wordWrap ? std::max(key.boxWidth, 1) : 0;
    TextBlock block = TextLayout::Layout(request, fonts);
    // A word broken between characters reads as two words, so any label shrinks rather than do
    // that while it can; a label that shrinks to fit also shrinks until the whole text fits.
    const float fullSize = request.pixelSize;
    auto overflows = [&] {
        return block.brokeWord || (key.overflow == TextOverflow::ShrinkToFit &&
                                   (block.height > key.boxHeight || block.width > key.boxWidth));
    };
    // From 20 the sizes go 18, 16, 14, 12, 11 and on down to 6. Rounding down makes each step
    // smaller, so the loop ends even if the text never fits.
    while (overflows() && request.pixelSize > SmallestShrunkPixels) {
        request.pixelSize = std::max(SmallestShrunkPixels, std::floor(request.pixelSize * 0.92f));
        // Size tags shrink in proportion: from 20 to 18, a scale of 2 becomes 1.8.
        request.pixelsPerUnit = key.pixelsPerUnit * request.pixelSize / fullSize;
        block = TextLayout::Layout(request, fonts);
    }
    if (key.overflow != TextOverflow::Overflow) block.KeepLinesWithin(key.boxHeight);
    const PixelImage image = TextRasterizer::Rasterize(block, AlignX(key.alignment));
    if (!image.IsValid()) return {};
    return GlTexture(image, TextureFilter::Nearest);
}

// Meant to run once per frame, as age is counted in calls. A texture last drawn at frame 10 is
// over the limit from 191 on and goes at the next sweep, frame 240.
void TextPainter::EndFrame() {
    ++frame;
    if (frame % 60 != 0) return;
    std::erase_if(cache, [&](const auto& entry) { return frame - entry.second.lastUsed > KeepFrames; });
}

}  // namespace platform
