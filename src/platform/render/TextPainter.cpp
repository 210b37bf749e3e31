#include "platform/render/TextPainter.h"

#include <cmath>
#include <functional>
#include <vector>

#include "platform/image/PixelImage.h"
#include "platform/render/QuadPainter.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextRasterizer.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/Utf8.h"

namespace platform {

namespace {

// Below this a shrinking label stops getting smaller: unreadable text helps nobody.
constexpr float SmallestShrunkPixels = 6;
// A caret is a little taller than the font size, and this wide, in canvas units.
constexpr float CaretLineHeight = 1.15f;
constexpr float CaretWidth = 3;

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

void TextPainter::Draw(const Text& label, const Rect& pixels, float pixelsPerUnit, float alpha, QuadPainter& painter,
                       const Color& tint) {
    // Under a pixel tall (an object scaled to nothing) there is nothing to read.
    if (!(label.fontSize * pixelsPerUnit >= 1) || !std::isfinite(label.fontSize) || !(alpha > 0)) return;
    const GlTexture* texture = label.text.empty() ? nullptr : Texture(label, pixels, pixelsPerUnit);
    // Where the text lies: an empty label has a point at its alignment, where a caret starts.
    const float width = texture ? static_cast<float>(texture->Width()) : 0;
    const float height = texture ? static_cast<float>(texture->Height()) : 0;
    const Rect drawn{std::floor(pixels.x + (pixels.width - width) * AlignX(label.alignment) + 0.5f),
                     std::floor(pixels.y + (pixels.height - height) * AlignY(label.alignment) + 0.5f), width, height};
    if (label.selected && texture) {
        QuadStyle selection;
        selection.pixels = {drawn.x - 2, drawn.y, drawn.width + 4, drawn.height};
        selection.color = {label.selectionColor.r * tint.r, label.selectionColor.g * tint.g,
                           label.selectionColor.b * tint.b, label.selectionColor.a * alpha};
        selection.cornerRadius = 3;
        painter.Draw(selection);
    }
    if (texture) {
        QuadStyle style;
        style.pixels = drawn;
        style.color = {tint.r, tint.g, tint.b, alpha};
        style.texture = texture;
        style.textureAlpha = TextureAlpha::Premultiplied;
        painter.Draw(style);
    }
    if (label.caret) {
        // As tall as a line of the label's size, centred where its text is.
        const float caretHeight = std::round(label.fontSize * pixelsPerUnit * CaretLineHeight);
        const float middle = texture ? drawn.y + drawn.height / 2
                                     : pixels.y + pixels.height * AlignY(label.alignment) +
                                           caretHeight * (0.5f - AlignY(label.alignment));
        QuadStyle caret;
        caret.pixels = {drawn.x + drawn.width + 1, std::round(middle - caretHeight / 2),
                        std::max(2.0f, std::round(CaretWidth * pixelsPerUnit)), caretHeight};
        caret.color = {label.color.r * tint.r, label.color.g * tint.g, label.color.b * tint.b, label.color.a * alpha};
        painter.Draw(caret);
    }
}

const GlTexture* TextPainter::Texture(const Text& label, const Rect& pixels, float pixelsPerUnit) {
    Key key = MakeKey(label, pixels, pixelsPerUnit);
    auto found = cache.find(key);
    if (found == cache.end()) {
        GlTexture texture = Build(key);
        const size_t bytes = PixelImage::ByteCount(texture.Width(), texture.Height());
        found = cache.emplace(std::move(key), Entry{std::move(texture), frame, bytes}).first;
        cachedBytes += bytes;
        TrimToBudget();
    }
    found->second.lastUsed = frame;
    const GlTexture& texture = found->second.texture;
    return texture.Id() == 0 ? nullptr : &texture;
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
    const bool keepEnd = key.overflow == TextOverflow::KeepEnd;
    const bool oneLine = keepEnd || key.overflow == TextOverflow::Ellipsis;
    request.wrapWidth = key.wordWrap && !oneLine ? std::max(key.boxWidth, 1) : 0;
    TextBlock block = TextLayout::Layout(request, fonts);
    if (oneLine) {
        // Typed text is one plain run; styled runs are drawn as laid out.
        if (block.width > key.boxWidth && request.runs.size() == 1)
            block = keepEnd ? LayoutEnd(request, key.boxWidth) : LayoutStart(request, key.boxWidth);
        const PixelImage image = TextRasterizer::Rasterize(block, 0);
        return image.IsValid() ? GlTexture(image, TextureFilter::Nearest) : GlTexture();
    }
    // A word broken between characters reads as two words, so any label shrinks rather than do
    // that while it can; a label that shrinks to fit also shrinks until the whole text fits.
    const float fullSize = request.pixelSize;
    auto overflows = [&] {
        return block.brokeWord || (key.overflow == TextOverflow::ShrinkToFit &&
                                   (block.height > key.boxHeight || block.width > key.boxWidth));
    };
    while (overflows() && request.pixelSize > SmallestShrunkPixels) {
        request.pixelSize = std::max(SmallestShrunkPixels, std::floor(request.pixelSize * 0.92f));
        request.pixelsPerUnit = key.pixelsPerUnit * request.pixelSize / fullSize;
        block = TextLayout::Layout(request, fonts);
    }
    if (key.overflow != TextOverflow::Overflow) block.KeepLinesWithin(key.boxHeight);
    const PixelImage image = TextRasterizer::Rasterize(block, AlignX(key.alignment));
    if (!image.IsValid()) return {};
    return GlTexture(image, TextureFilter::Nearest);
}

TextBlock TextPainter::LayoutEnd(TextLayoutRequest request, int boxWidth) {
    const std::string whole = request.runs.front().text;
    std::vector<size_t> starts;
    for (size_t position = 0; position < whole.size();) {
        starts.push_back(position);
        const size_t before = position;
        Utf8::Next(whole, position);
        if (position == before) break;
    }
    // The fewest characters dropped from the start that leave the rest within the box.
    size_t low = 0, high = starts.size();
    TextBlock fitting;
    while (low < high) {
        const size_t middle = (low + high) / 2;
        request.runs.front().text = whole.substr(starts[middle]);
        TextBlock block = TextLayout::Layout(request, fonts);
        if (block.width <= boxWidth) {
            fitting = std::move(block);
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return fitting;
}

void TextPainter::TrimToBudget() {
    while (cachedBytes > ByteBudget) {
        auto oldest = cache.end();
        for (auto entry = cache.begin(); entry != cache.end(); ++entry)
            if (entry->second.lastUsed < frame &&
                (oldest == cache.end() || entry->second.lastUsed < oldest->second.lastUsed))
                oldest = entry;
        if (oldest == cache.end()) return;
        cachedBytes -= oldest->second.bytes;
        cache.erase(oldest);
    }
}

TextBlock TextPainter::LayoutStart(TextLayoutRequest request, int boxWidth) {
    static constexpr std::string_view Ellipsis = "\u2026";
    const std::string whole = request.runs.front().text;
    std::vector<size_t> ends;
    for (size_t position = 0; position < whole.size();) {
        const size_t before = position;
        Utf8::Next(whole, position);
        if (position == before) break;
        ends.push_back(position);
    }
    // The most characters kept from the start that fit with the ellipsis after them.
    size_t low = 0, high = ends.size();
    request.runs.front().text = std::string(Ellipsis);
    TextBlock fitting = TextLayout::Layout(request, fonts);
    while (low < high) {
        const size_t middle = (low + high + 1) / 2;
        request.runs.front().text = whole.substr(0, ends[middle - 1]) + std::string(Ellipsis);
        TextBlock block = TextLayout::Layout(request, fonts);
        if (block.width <= boxWidth) {
            fitting = std::move(block);
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return fitting;
}

void TextPainter::EndFrame() {
    ++frame;
    if (frame % 60 != 0) return;
    std::erase_if(cache, [&](const auto& entry) {
        const bool old = frame - entry.second.lastUsed > KeepFrames;
        if (old) cachedBytes -= entry.second.bytes;
        return old;
    });
}

}  // namespace platform
