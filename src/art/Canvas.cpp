#include "art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Clamped before the cast, since a value outside 0 to 255 would not fit the byte. 0.5 becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The size must be above zero. For index -1 and size 4, clamping gives 0 and repeating gives 3; %
// alone would leave -1.
int WrapIndex(int i, int size, Wrap wrap) {
    if (wrap == Wrap::Clamp) return std::clamp(i, 0, size - 1);
    const int m = i % size;
    return m < 0 ? m + size : m;
}

}  // namespace

// The pixel count uses this-> because the parameters of the same name may still be negative. The
// members must therefore be declared ahead of pixels, as members are initialised in declaration
// order.
Canvas::Canvas(int width, int height)
    : width(std::max(0, width)), height(std::max(0, height)), pixels(static_cast<size_t>(this->width) * this->height) {}

Canvas Canvas::FromPixels(const platform::PixelImage& image) {
    if (!image.IsValid()) return {};
    Canvas out(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            out.Set(x, y, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
        }
    return out;
}

Canvas::Premultiplied Canvas::Raw(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    return pixels[static_cast<size_t>(y) * width + x];
}

Rgba Canvas::At(int x, int y) const {
    const Premultiplied p = Raw(x, y);
    // Nothing to divide by: a pixel without alpha has no colour to recover.
    if (p.a <= 0) return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

Rgba Canvas::Sample(float x, float y, Wrap wrap) const {
    if (width == 0 || height == 0) return {0, 0, 0, 0};
    // Pixel centres lie at half coordinates: x = 2.5 gives exactly pixel 2, and x = 3 an even mix
    // of pixels 2 and 3.
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    Premultiplied sum;
    const int xs[2] = {WrapIndex(x0, width, wrap), WrapIndex(x0 + 1, width, wrap)};
    const int ys[2] = {WrapIndex(y0, height, wrap), WrapIndex(y0 + 1, height, wrap)};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            // The four weights add up to 1.
            const float w = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
            const Premultiplied& p = pixels[static_cast<size_t>(ys[j]) * width + xs[i]];
            sum.r += p.r * w;
            sum.g += p.g * w;
            sum.b += p.b * w;
            sum.a += p.a * w;
        }
    if (sum.a <= 1e-6f) return {0, 0, 0, 0};
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a};
}

void Canvas::Fill(const Mask& mask, const Rgba& colour) {
    Paint(mask, [&](int, int) { return colour; });
}

void Canvas::FillAll(const Rgba& colour) {
    PaintAll([&](int, int) { return colour; });
}

Canvas Canvas::Halved() const {
    // Rounds up so that an odd last row or column is kept: width 5 becomes 3, and an empty canvas
    // stays empty.
    Canvas out((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            Premultiplied sum;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    // At an odd edge the last pixel counts twice: with width 5, output column 2
                    // reads column 4 two times.
                    const Premultiplied p = Raw(std::min(2 * x + i, width - 1), std::min(2 * y + j, height - 1));
                    sum = {sum.r + p.r / 4, sum.g + p.g / 4, sum.b + p.b / 4, sum.a + p.a / 4};
                }
            out.pixels[static_cast<size_t>(y) * out.width + x] = sum;
        }
    return out;
}

void Canvas::Draw(const Canvas& source, const Affine& sourceToHere, float opacity) {
    // Bilinear sampling alone would alias when shrinking a lot: halve the source first.
    const float scale = std::sqrt(std::fabs(sourceToHere.a * sourceToHere.d - sourceToHere.b * sourceToHere.c));
    if (scale < 0.6f && source.width > 1 && source.height > 1) {
        const Canvas half = source.Halved();
        const Affine map = Affine::Scale(static_cast<float>(source.width) / half.width,
                                         static_cast<float>(source.height) / half.height)
                               .Then(sourceToHere);
        Draw(half, map, opacity);
        return;
    }
    const Affine back = sourceToHere.Inverse();
    // Only the destination box the source lands in needs visiting.
    const Point corners[4] = {
        sourceToHere.Apply({0, 0}), sourceToHere.Apply({static_cast<float>(source.width), 0}),
        sourceToHere.Apply({0, static_cast<float>(source.height)}),
        sourceToHere.Apply({static_cast<float>(source.width), static_cast<float>(source.height)})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX))),
              x1 = std::min(width, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))),
              y1 = std::min(height, static_cast<int>(std::ceil(maxY)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Point s = back.Apply({x + 0.5f, y + 0.5f});
            if (s.x < 0 || s.y < 0 || s.x > source.width || s.y > source.height) continue;
            Over(x, y, source.Sample(s.x, s.y), opacity);
        }
}

void Canvas::Blit(const Canvas& source, int x, int y) {
    for (int sy = 0; sy < source.height; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= height) continue;
        for (int sx = 0; sx < source.width; ++sx) {
            const int tx = x + sx;
            if (tx >= 0 && tx < width)
                pixels[static_cast<size_t>(ty) * width + tx] =
                    source.pixels[static_cast<size_t>(sy) * source.width + sx];
        }
    }
}

void Canvas::Clip(const Mask& mask) {
    // A mask of another size leaves the picture unclipped.
    if (mask.Width() != width || mask.Height() != height) return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Premultiplied& p = pixels[static_cast<size_t>(y) * width + x];
            const float m = mask.At(x, y);
            // Scaling all four values alike changes the opacity and keeps the colour that At
            // returns.
            p = {p.r * m, p.g * m, p.b * m, p.a * m};
        }
}

platform::PixelImage Canvas::ToPixels() const {
    platform::PixelImage out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // At divides the alpha out, so the bytes hold straight colour; fully transparent
            // pixels come out as four zeros.
            const Rgba c = At(x, y);
            uint8_t* p = out.rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
    return out;
}

}  // namespace art
