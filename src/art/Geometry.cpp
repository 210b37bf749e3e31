#include "art/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

// Unit vector at right angles to the step from a to b: a step along (1, 0) gives (0, 1). Equal
// points have no direction and give zero, which avoids dividing by zero.
Point Normal(Point a, Point b) {
    const Point d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    return length > 0 ? Point{-d.y / length, d.x / length} : Point{0, 0};
}

}  // namespace

Affine Affine::Then(const Affine& next) const {
    return {next.a * a + next.b * c,
            next.a * b + next.b * d,
            next.c * a + next.d * c,
            next.c * b + next.d * d,
            next.a * tx + next.b * ty + next.tx,
            next.c * tx + next.d * ty + next.ty};
}

Affine Affine::Inverse() const {
    const float det = a * d - b * c;
    // A map that flattens the plane has no inverse, so the identity is returned instead.
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset was added after the linear part, so undoing it means sending it through the
    // inverted matrix and negating it.
    return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
}

Affine Affine::Rotate(float radians) {
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, -sn, sn, cs, 0, 0};
}

Polygon Transformed(const Polygon& polygon, const Affine& map) {
    Polygon out;
    out.reserve(polygon.size());
    for (Point p : polygon) out.push_back(map.Apply(p));
    return out;
}

// Shoelace sum, whose sign tells the winding: Box(0, 0, 1, 1) gives +1, and the same points
// reversed give -1. An empty polygon gives 0, as the loop with its modulo doesn't run.
float SignedArea(const Polygon& polygon) {
    float area = 0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

Polygon Ellipse(Point centre, float rx, float ry, int segments) {
    Polygon out;
    out.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        const float angle = twoPi * i / segments;
        out.push_back({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)});
    }
    return out;
}

Polygon Disc(Point centre, float radius, int segments) { return Ellipse(centre, radius, radius, segments); }

Polygon Ring(Point centre, float outer, float inner, int segments) {
    Polygon out;
    out.reserve(2 * segments + 4);
    // Including i == segments brings the outer circle back to angle 0 before the cut goes inwards.
    // The cut is then walked both ways along the same line and cancels out, while the reversed
    // inner circle subtracts its area and leaves the hole.
    for (int i = 0; i <= segments; ++i) {
        const float angle = twoPi * i / segments;
        out.push_back({centre.x + outer * std::cos(angle), centre.y + outer * std::sin(angle)});
    }
    for (int i = segments; i >= 0; --i) {
        const float angle = twoPi * i / segments;
        out.push_back({centre.x + inner * std::cos(angle), centre.y + inner * std::sin(angle)});
    }
    return out;
}

Polygon Arc(Point centre, float outer, float inner, float a0, float a1, int segments) {
    Polygon out;
    for (int i = 0; i <= segments; ++i) {
        const float angle = a0 + (a1 - a0) * i / segments;
        out.push_back({centre.x + outer * std::cos(angle), centre.y + outer * std::sin(angle)});
    }
    for (int i = segments; i >= 0; --i) {
        const float angle = a0 + (a1 - a0) * i / segments;
        out.push_back({centre.x + inner * std::cos(angle), centre.y + inner * std::sin(angle)});
    }
    return out;
}

Polygon Star(Point centre, float outer, float inner, int points, float rotation) {
    Polygon out;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        // Starts straight up (y is down) on an outer point, then steps half a point at a time: 36
        // degrees for five points.
        const float angle = rotation - std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * i / points;
        out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return out;
}

Polygon RoundBox(float x0, float y0, float x1, float y1, float radius, int cornerSegments) {
    radius = std::max(0.0f, std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2}));
    const Point corners[4] = {
        {x1 - radius, y0 + radius}, {x1 - radius, y1 - radius}, {x0 + radius, y1 - radius}, {x0 + radius, y0 + radius}};
    Polygon out;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -std::numbers::pi_v<float> / 2 + corner * std::numbers::pi_v<float> / 2;
        for (int i = 0; i <= cornerSegments; ++i) {
            const float angle = start + (std::numbers::pi_v<float> / 2) * i / cornerSegments;
            out.push_back({corners[corner].x + radius * std::cos(angle), corners[corner].y + radius * std::sin(angle)});
        }
    }
    return out;
}

Polygon Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

Polygon ThickLine(const std::vector<Point>& line, float width) {
    Polygon left, right;
    const size_t n = line.size();
    if (n < 2) return {};
    for (size_t i = 0; i < n; ++i) {
        // Miter joins, with the normal averaged over both neighbouring segments.
        Point normal = i == 0       ? Normal(line[0], line[1])
                       : i == n - 1 ? Normal(line[n - 2], line[n - 1])
                                    : Normal(line[i - 1], line[i + 1]);
        left.push_back(line[i] + normal * (width / 2));
        right.push_back(line[i] - normal * (width / 2));
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

std::vector<Point> Curve(Point from, Point control, Point to, int segments) {
    std::vector<Point> out;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        const float u = 1 - t;
        // The three weights add up to 1; halfway along they are 0.25, 0.5 and 0.25.
        out.push_back(from * (u * u) + control * (2 * u * t) + to * (t * t));
    }
    return out;
}

}  // namespace art
