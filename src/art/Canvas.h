#pragma once
// A picture being painted: premultiplied RGBA floats, composited "over". Colour goes on through a
// mask (where) and a colour or a colour function (what); the result converts to a PixelImage.
#include <algorithm>
#include <vector>

#include "art/Geometry.h"
#include "art/Mask.h"
#include "art/Rgba.h"
#include "platform/image/PixelImage.h"

namespace art {

enum class Wrap { Clamp, Repeat };

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);
    static Canvas FromPixels(const platform::PixelImage& image);

    int Width() const { return width; }
    int Height() const { return height; }
    // Straight colour of a pixel; outside reads transparent.
    Rgba At(int x, int y) const;
    // Bilinear sample at a position in pixels (pixel centres at +0.5).
    Rgba Sample(float x, float y, Wrap wrap = Wrap::Clamp) const;

    void Fill(const Mask& mask, const Rgba& colour);
    void FillAll(const Rgba& colour);
    // colourAt(x, y) gives the straight colour painted at pixel (x, y) where the mask covers it.
    template <class F>
    void Paint(const Mask& mask, F&& colourAt) {
        if (mask.Width() != width || mask.Height() != height) return;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (const float coverage = mask.At(x, y); coverage > 0) Over(x, y, colourAt(x, y), coverage);
    }
    template <class F>
    void PaintAll(F&& colourAt) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) Over(x, y, colourAt(x, y), 1);
    }
    // change(x, y, colour) rewrites the straight colour of every pixel that is not transparent.
    template <class F>
    void Modify(F&& change) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Rgba c = At(x, y);
                if (c.a <= 0) continue;
                change(x, y, c);
                Set(x, y, c);
            }
    }
    // Draws `source` through the map from source pixels to this canvas's pixels.
    void Draw(const Canvas& source, const Affine& sourceToHere, float opacity = 1);
    // Copies `source` pixel for pixel with its top-left corner at (x, y), replacing what was there.
    void Blit(const Canvas& source, int x, int y);
    // Keeps only what the mask covers.
    void Clip(const Mask& mask);
    // Half the size in each direction, each pixel the average of four.
    Canvas Halved() const;

    platform::PixelImage ToPixels() const;

    void Set(int x, int y, const Rgba& c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        const float a = std::clamp(c.a, 0.0f, 1.0f);
        pixels[static_cast<size_t>(y) * width + x] = {c.r * a, c.g * a, c.b * a, a};
    }
    void Over(int x, int y, const Rgba& c, float coverage) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
        if (a <= 0) return;
        Premultiplied& p = pixels[static_cast<size_t>(y) * width + x];
        const float keep = 1 - a;
        p = {c.r * a + p.r * keep, c.g * a + p.g * keep, c.b * a + p.b * keep, a + p.a * keep};
    }

private:
    struct Premultiplied {
        float r = 0, g = 0, b = 0, a = 0;
    };
    Premultiplied Raw(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<Premultiplied> pixels;
};

}  // namespace art
