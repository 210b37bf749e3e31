#pragma once
// A coverage map (0 transparent .. 1 covered) of one picture's size: polygons are filled into it
// with exact area anti-aliasing, and it can be blurred, grown, shifted and combined with others.
// Painters use masks to say where a colour goes; the canvas does the colouring.
#include <vector>

#include "art/Geometry.h"

namespace art {

enum class MaskOp { Union, Subtract, Intersect };

class Mask {
public:
    Mask() = default;
    Mask(int width, int height, float value = 0);

    int Width() const { return width; }
    int Height() const { return height; }
    // Outside the mask reads 0.
    float At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : values[static_cast<size_t>(y) * width + x];
    }
    float& Ref(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
    const std::vector<float>& Values() const { return values; }

    // The contours together (each turned the same way round, so they add up rather than cancel)
    // are combined into this mask by `op`.
    void Fill(const std::vector<Polygon>& contours, MaskOp op = MaskOp::Union);
    void Fill(const Polygon& contour, MaskOp op = MaskOp::Union) { Fill(std::vector<Polygon>{contour}, op); }
    void Combine(const Mask& other, MaskOp op);

    // A box blur run three times, close to a Gaussian of about this radius.
    Mask Blurred(float radius) const;
    // Grows (positive) or shrinks (negative) the covered area by about `pixels`, with soft edges.
    Mask Grown(float pixels) const;
    // Each value becomes the largest within `radius` pixels (a square window): a fast, exact-width
    // growth that keeps the anti-aliased edge.
    Mask Dilated(int radius) const;
    Mask Shifted(int dx, int dy) const;

private:
    // Adds one edge to the area buffer of rows rowFrom..rowTo - 1.
    void Accumulate(std::vector<float>& area, Point p0, Point p1, int rowFrom, int rowTo) const;

    int width = 0;
    int height = 0;
    std::vector<float> values;
};

}  // namespace art
