#include "art/Triangulate.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace art {

namespace {

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float ShoelaceArea(const std::vector<glm::vec2>& polygon) {
    float area = 0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Inside or on the edge of the counter-clockwise triangle abc. A point equal to a corner does not count:
// the cut's second copy of a corner must not block the ear.
// With strict, a point on an edge blocks too (a second copy of an outline point may sit there).
bool Blocks(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c, bool strict) {
    if (p == a || p == b || p == c) return false;
    if (!strict) return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Proper crossing only: segments that merely touch at an end do not count.
bool Crosses(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    return Cross(a, b, c) * Cross(a, b, d) < 0 && Cross(c, d, a) * Cross(c, d, b) < 0;
}

class EarClipper {
public:
    EarClipper(const std::vector<glm::vec2>& points, bool counterClockwise) : points(points) {
        ring.resize(points.size());
        std::iota(ring.begin(), ring.end(), 0u);
        if (!counterClockwise) std::reverse(ring.begin(), ring.end());
    }

    std::vector<uint32_t> Run() {
        while (ring.size() > 3) ClipOne();
        if (ring.size() == 3) Emit(0);
        return triangles;
    }

private:
    glm::vec2 At(size_t i) const { return points[ring[i % ring.size()]]; }

    bool IsEar(size_t i, bool strict) const {
        const size_t n = ring.size();
        const glm::vec2 a = At(i + n - 1), b = At(i), c = At(i + 1);
        if (Cross(a, b, c) <= 0) return false;
        for (size_t k = 0; k < n; ++k) {
            if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
            if (Blocks(At(k), a, b, c, strict)) return false;
            // A cut leaving a corner's other copy can pass through the ear with no point inside it.
            if (Crosses(a, c, At(k), At(k + 1))) return false;
        }
        return true;
    }

    void ClipOne() {
        const size_t n = ring.size();
        for (const bool strict : {true, false}) {
            for (size_t i = 0; i < n; ++i) {
                if (IsEar(i, strict)) return Remove(i);
            }
        }
        // No strict ear: only flat or rounding-bent corners are left somewhere. Clip the most convex
        // corner so the loop always ends; a flat one adds no triangle.
        size_t best = 0;
        float bestCross = -1e30f;
        for (size_t i = 0; i < n; ++i) {
            const float c = Cross(At(i + n - 1), At(i), At(i + 1));
            if (c > bestCross) bestCross = c, best = i;
        }
        Remove(best);
    }

    void Remove(size_t i) {
        const size_t n = ring.size();
        Emit((i + n - 1) % n);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // The triangle of the corner after position first.
    void Emit(size_t first) {
        const size_t n = ring.size();
        const uint32_t a = ring[first], b = ring[(first + 1) % n], c = ring[(first + 2) % n];
        if (Cross(points[a], points[b], points[c]) > 0) triangles.insert(triangles.end(), {a, b, c});
    }

    const std::vector<glm::vec2>& points;
    std::vector<uint32_t> ring;
    std::vector<uint32_t> triangles;
};

}  // namespace

std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& polygon) {
    if (polygon.size() < 3) return {};
    return EarClipper(polygon, ShoelaceArea(polygon) >= 0).Run();
}

}  // namespace art
