#include "art/Mask.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Running box sum along one line of `count` values spaced `stride` apart.
void BoxLine(const float* in, float* out, int count, int stride, int radius) {
    // Always divides by the full window, with places beyond the line counted as 0, so coverage
    // fades at the ends. The two buffers must differ, since values already passed are read again
    // when they leave the window: {0, 3, 0} with radius 1 gives {1, 1, 1}.
    const float scale = 1.0f / (2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < count) ? in[i * stride] : 0;
    for (int i = 0; i < count; ++i) {
        out[i * stride] = sum * scale;
        const int add = i + radius + 1, remove = i - radius;
        if (add < count) sum += in[add * stride];
        if (remove >= 0) sum -= in[remove * stride];
    }
}

float Combined(float a, float b, MaskOp op) {
    switch (op) {
        case MaskOp::Union: return a + b - a * b;
        case MaskOp::Subtract: return a * (1 - b);
        case MaskOp::Intersect: return a * b;
    }
    return a;
}

}  // namespace

Mask::Mask(int width, int height, float value)
    : width(std::max(0, width)),
      height(std::max(0, height)),
      values(static_cast<size_t>(this->width) * this->height, value) {}

// Signed area accumulation: each edge adds, per pixel of each row it crosses, the share of that
// pixel lying to its right; a running sum along the row then gives exact coverage.
void Mask::Accumulate(std::vector<float>& area, Point p0, Point p1, int rowFrom, int rowTo) const {
    // A level edge covers no height, and would divide by zero in the slope below.
    if (p0.y == p1.y) return;
    float dir = 1;
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        // The edge is walked downwards either way; the sign remembers its direction, so the two
        // sides of a shape cancel out.
        dir = -1;
    }
    const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    // Two spare cells per row, because an edge clamped to the right border still writes at width
    // and width + 1.
    const int stride = width + 2;
    const float yTop = std::max(static_cast<float>(rowFrom), p0.y);
    const float yBottom = std::min(static_cast<float>(rowTo), p1.y);
    float x = p0.x + (yTop - p0.y) * dxdy;
    const float maxX = static_cast<float>(width);
    for (int row = static_cast<int>(yTop); row < rowTo && static_cast<float>(row) < yBottom; ++row) {
        const float dy = std::min(static_cast<float>(row + 1), yBottom) - std::max(static_cast<float>(row), yTop);
        const float xNext = x + dxdy * dy;
        const float d = dy * dir;
        float* line = area.data() + static_cast<size_t>(row - rowFrom) * stride;
        // Clamping keeps an edge left of the mask counting for the whole row, while one to the
        // right lands in the spare cells.
        const float x0 = std::clamp(std::min(x, xNext), 0.0f, maxX);
        const float x1 = std::clamp(std::max(x, xNext), 0.0f, maxX);
        const int x0i = static_cast<int>(x0);
        const int x1i = static_cast<int>(std::ceil(x1));
        if (x1i <= x0i + 1) {
            // The edge stays within one pixel column: from x 2.2 to 2.6 the middle is 0.4, so cell
            // 2 gets 0.6 of d and cell 3 the other 0.4.
            const float middle = 0.5f * (x0 + x1) - static_cast<float>(x0i);
            line[x0i] += d * (1 - middle);
            line[x0i + 1] += d * middle;
        } else {
            // The edge crosses several columns, so d is split by the area passed in each one. From
            // x 1.5 to 3.5 cells 1 to 4 get 0.0625, 0.4375, 0.4375 and 0.0625, which add up to 1.
            const float s = 1.0f / (x1 - x0);
            const float x0f = x0 - static_cast<float>(x0i);
            const float a0 = 0.5f * s * (1 - x0f) * (1 - x0f);
            const float x1f = x1 - static_cast<float>(x1i) + 1;
            const float am = 0.5f * s * x1f * x1f;
            line[x0i] += d * a0;
            if (x1i == x0i + 2) {
                line[x0i + 1] += d * (1 - a0 - am);
            } else {
                const float a1 = s * (1.5f - x0f);
                line[x0i + 1] += d * (a1 - a0);
                for (int xi = x0i + 2; xi < x1i - 1; ++xi) line[xi] += d * s;
                const float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
                line[x1i - 1] += d * (1 - a2 - am);
            }
            line[x1i] += d * am;
        }
        // Carries on from the unclamped x, so the slope stays true outside the mask.
        x = xNext;
    }
}

void Mask::Fill(const std::vector<Polygon>& contours, MaskOp op) {
    if (width == 0 || height == 0) return;
    // Only the rows the contours touch are worked on; the rest keeps its value (or, when
    // intersecting, becomes empty).
    float top = static_cast<float>(height), bottom = 0;
    for (const Polygon& contour : contours)
        for (Point p : contour) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    const int rowFrom = std::clamp(static_cast<int>(std::floor(top)), 0, height);
    // The lower limit of rowFrom leaves an empty range, not a negative one, when there are no
    // contours.
    const int rowTo = std::clamp(static_cast<int>(std::ceil(bottom)) + 1, rowFrom, height);
    const int stride = width + 2;
    std::vector<float> area(static_cast<size_t>(stride) * (rowTo - rowFrom), 0.0f);
    for (const Polygon& contour : contours) {
        // The winding is judged for the whole contour, so a Ring keeps its hole: its inner circle
        // still runs against the outer one.
        const bool reverse = SignedArea(contour) < 0;
        for (size_t i = 0, n = contour.size(); i < n; ++i) {
            Point a = contour[i], b = contour[(i + 1) % n];
            if (reverse) std::swap(a, b);
            Accumulate(area, a, b, rowFrom, rowTo);
        }
    }
    for (int y = 0; y < height; ++y) {
        if (y < rowFrom || y >= rowTo) {
            if (op == MaskOp::Intersect) std::fill_n(values.begin() + static_cast<ptrdiff_t>(y) * width, width, 0.0f);
            continue;
        }
        float sum = 0;
        const float* line = area.data() + static_cast<size_t>(y - rowFrom) * stride;
        float* out = values.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            sum += line[x];
            // The running sum is negative inside a contour turned this way, hence the absolute
            // value. Overlapping contours can reach 2 and are capped at 1.
            out[x] = Combined(out[x], std::min(1.0f, std::fabs(sum)), op);
        }
    }
}

void Mask::Combine(const Mask& other, MaskOp op) {
    // Masks of different sizes can't be matched pixel by pixel, so this one is left unchanged.
    if (other.width != width || other.height != height) return;
    for (size_t i = 0; i < values.size(); ++i) values[i] = Combined(values[i], other.values[i], op);
}

Mask Mask::Blurred(float radius) const {
    // Radius 5.12 gives boxes of r = 3. The minimum of 1 means that even a tiny radius blurs.
    const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    // Three passes spread at most 3r: only the covered box grown by that needs blurring.
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (values[static_cast<size_t>(y) * width + x] > 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    Mask a = *this;
    // Nothing is covered, so the copy is already the answer.
    if (x1 < 0) return a;
    x0 = std::max(0, x0 - 3 * r - 1);
    y0 = std::max(0, y0 - 3 * r - 1);
    x1 = std::min(width - 1, x1 + 3 * r + 1);
    y1 = std::min(height - 1, y1 + 3 * r + 1);
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    Mask b(width, height);
    // Each pass goes across from a to b, then down from b back to a, so the result ends up in a.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = y0; y <= y1; ++y) {
            const size_t start = static_cast<size_t>(y) * width + x0;
            BoxLine(a.values.data() + start, b.values.data() + start, w, 1, r);
        }
        for (int x = x0; x <= x1; ++x) {
            const size_t start = static_cast<size_t>(y0) * width + x;
            BoxLine(b.values.data() + start, a.values.data() + start, h, width, r);
        }
    }
    return a;
}

Mask Mask::Grown(float pixels) const {
    // Blurring then re-thresholding moves the 50 % edge by about the blur radius, and keeps it soft.
    const float radius = std::fabs(pixels);
    if (radius < 0.01f) return *this;
    Mask out = Blurred(radius);
    // A straight edge blurs to about 0.5, so a low threshold moves the outline outwards and a high
    // one inwards.
    const float threshold = pixels > 0 ? 0.12f : 0.88f;
    // The ramp is 0.12 wide: when growing, 0.06 becomes 0, 0.12 becomes 0.5 and 0.18 becomes 1.
    for (float& v : out.values) v = std::clamp((v - threshold) / 0.12f + 0.5f, 0.0f, 1.0f);
    return out;
}

// Takes the largest value along rows, then along columns of that result, which equals a square
// window at less cost: radius 2 needs 10 reads per pixel instead of 25.
Mask Mask::Dilated(int radius) const {
    if (radius <= 0) return *this;
    Mask across(width, height), out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float best = 0;
            for (int i = std::max(0, x - radius), end = std::min(width - 1, x + radius); i <= end; ++i)
                best = std::max(best, values[static_cast<size_t>(y) * width + i]);
            across.values[static_cast<size_t>(y) * width + x] = best;
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float best = 0;
            for (int j = std::max(0, y - radius), end = std::min(height - 1, y + radius); j <= end; ++j)
                best = std::max(best, across.values[static_cast<size_t>(j) * width + x]);
            out.values[static_cast<size_t>(y) * width + x] = best;
        }
    return out;
}

Mask Mask::Shifted(int dx, int dy) const {
    Mask out(width, height);
    // Positive offsets move the picture right and down; uncovered pixels read 0 through At, and
    // whatever leaves the mask is lost.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.Ref(x, y) = At(x - dx, y - dy);
    return out;
}

}  // namespace art
