#include "art/ShapeBuilder.h"

#include <algorithm>
#include <numbers>

namespace art {

namespace {

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

}  // namespace

ShapeBuilder& ShapeBuilder::Add(Region region, Polygon polygon) {
    // Fewer than three points enclose no area; the call is dropped silently and the chain goes on.
    if (polygon.size() < 3) return *this;
    // Only the last part is compared, so Body, Detail, Body gives three parts and keeps the order
    // of the calls.
    if (shape.parts.empty() || shape.parts.back().region != region) shape.parts.push_back({region, {}});
    shape.parts.back().polygons.push_back(std::move(polygon));
    return *this;
}

ShapeBuilder& ShapeBuilder::Box(Region region, float x0, float y0, float x1, float y1) {
    return Add(region, art::Box(x0, y0, x1, y1));
}

ShapeBuilder& ShapeBuilder::Round(Region region, float x0, float y0, float x1, float y1, float radius) {
    return Add(region, RoundBox(x0, y0, x1, y1, radius));
}

ShapeBuilder& ShapeBuilder::Disc(Region region, float cx, float cy, float radius) {
    return Add(region, art::Disc({cx, cy}, radius, 32));
}

ShapeBuilder& ShapeBuilder::Ring(Region region, float cx, float cy, float outer, float inner) {
    return Add(region, art::Ring({cx, cy}, outer, inner, 32));
}

ShapeBuilder& ShapeBuilder::Arc(Region region, float cx, float cy, float outer, float inner, float from, float to) {
    return Add(region, art::Arc({cx, cy}, outer, inner, Radians(from), Radians(to), 20));
}

ShapeBuilder& ShapeBuilder::Line(Region region, std::vector<Point> points, float width) {
    return Add(region, ThickLine(points, width));
}

ShapeBuilder& ShapeBuilder::Holed(Region region, Polygon outer, Polygon hole) {
    // Walk the outline, step in to the hole, walk it the other way round and step back out: the two
    // steps cancel, so the hole comes out clean.
    if (SignedArea(outer) * SignedArea(hole) > 0) std::reverse(hole.begin(), hole.end());
    // Four outer and four hole points give ten: both first points are repeated to close their
    // loops. front() is read before Add checks sizes, so neither contour may be empty.
    Polygon joined = outer;
    joined.push_back(outer.front());
    joined.insert(joined.end(), hole.begin(), hole.end());
    joined.push_back(hole.front());
    return Add(region, std::move(joined));
}

ShapeBuilder& ShapeBuilder::Slant(Region region, float x0, float x1, float y, float length, float lean,
                                  float bottomWidth) {
    // For x0 28.5, x1 34.5, y 48.4, length 11.5 and lean -3.6, the bottom edge runs from 24.9 to
    // 30.9 at y 59.9.
    const float width = bottomWidth < 0 ? x1 - x0 : bottomWidth;
    const float bottomLeft = x0 + lean;
    return Poly(region, {{x0, y}, {x1, y}, {bottomLeft + width, y + length}, {bottomLeft, y + length}});
}

ShapeBuilder& ShapeBuilder::CurvedMag(Region region, float x0, float x1, float y, float length, float curve) {
    Polygon outline;
    const int steps = 10;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // Squaring t keeps the top nearly straight and bends the lower end most. With curve 8, the
        // front has moved 2.3 at half length and 9.2 at the bottom.
        outline.push_back({x1 + curve * t * t * 1.15f, y + length * t});
    }
    // The back edge is walked upwards so the outline closes without crossing itself; it bends a
    // little less and ends 2% lower, which tilts the floor.
    for (int i = steps; i >= 0; --i) {
        const float t = static_cast<float>(i) / steps;
        outline.push_back({x0 + curve * t * t, y + length * t * 1.02f});
    }
    return Add(region, std::move(outline));
}

ShapeBuilder& ShapeBuilder::Rail(Region region, float x0, float x1, float y, float height) {
    Polygon outline{{x0, y}, {x0, y - height * 0.55f}};
    const float pitch = 2.2f;
    // A tooth is 1.21 wide on a 2.2 pitch. The test asks for 1.32 of room, so the last tooth ends
    // before x1.
    for (float x = x0 + 0.6f; x + pitch * 0.6f < x1; x += pitch) {
        outline.push_back({x, y - height * 0.55f});
        outline.push_back({x, y - height});
        outline.push_back({x + pitch * 0.55f, y - height});
        outline.push_back({x + pitch * 0.55f, y - height * 0.55f});
    }
    outline.push_back({x1, y - height * 0.55f});
    outline.push_back({x1, y});
    return Add(region, std::move(outline));
}

ShapeBuilder& ShapeBuilder::Scope(float x0, float x1, float cy, float radius) {
    const float length = x1 - x0;
    const float bell = radius * 1.7f;
    Round(Region::Sight, x0 + length * 0.12f, cy - radius, x1 - length * 0.2f, cy + radius, radius * 0.5f);
    Poly(Region::Sight, {{x0, cy - radius * 1.25f},
                         {x0 + length * 0.13f, cy - radius},
                         {x0 + length * 0.13f, cy + radius},
                         {x0, cy + radius * 1.25f}});
    Poly(Region::Sight, {{x1 - length * 0.22f, cy - radius},
                         {x1 - length * 0.1f, cy - bell},
                         {x1, cy - bell},
                         {x1, cy + bell},
                         {x1 - length * 0.1f, cy + bell},
                         {x1 - length * 0.22f, cy + radius}});
    Round(Region::Sight, x0 + length * 0.42f, cy - radius * 1.9f, x0 + length * 0.52f, cy, radius * 0.2f);
    return *this;
}

ShapeBuilder& ShapeBuilder::Append(const WeaponShape& other, const Affine& map) {
    // Parts of a built shape lie in the unit box, so they are brought back to grid units before
    // map, whose offsets are in grid units, applies.
    const Affine grid = Affine::Scale(100, 100).Then(map);
    for (const ShapePart& part : other.parts)
        for (const Polygon& polygon : part.polygons) Add(part.region, Transformed(polygon, grid));
    return *this;
}

WeaponShape ShapeBuilder::Build() const {
    // Scaling a copy leaves the builder in grid units, so a second Build does not shrink the shape
    // twice.
    WeaponShape out = shape;
    const Affine unit = Affine::Scale(0.01f, 0.01f);
    for (ShapePart& part : out.parts)
        for (Polygon& polygon : part.polygons) polygon = Transformed(polygon, unit);
    return out;
}

}  // namespace art
