#pragma once
// Writes one weapon outline in a 100 x 100 grid (the unit box times 100, y down) from parts a gun or
// knife is made of; Build() scales it into the unit box. Consecutive parts of one region merge.
#include <initializer_list>

#include "art/WeaponShape.h"

namespace art {

class ShapeBuilder {
public:
    explicit ShapeBuilder(mainDBTypes::Type type) { shape.type = type; }

    ShapeBuilder& Add(Region region, Polygon polygon);
    ShapeBuilder& Poly(Region region, std::initializer_list<Point> points) { return Add(region, Polygon(points)); }
    ShapeBuilder& Box(Region region, float x0, float y0, float x1, float y1);
    ShapeBuilder& Round(Region region, float x0, float y0, float x1, float y1, float radius);
    ShapeBuilder& Disc(Region region, float cx, float cy, float radius);
    ShapeBuilder& Ring(Region region, float cx, float cy, float outer, float inner);
    // A band between two radii; angles in degrees, 0 to the right, 90 straight down.
    ShapeBuilder& Arc(Region region, float cx, float cy, float outer, float inner, float from, float to);
    ShapeBuilder& Line(Region region, std::vector<Point> points, float width);
    // An outline with one hole (a thumbhole, a finger ring), as a single contour.
    ShapeBuilder& Holed(Region region, Polygon outer, Polygon hole);
    // A grip, leg or box magazine: top edge x0..x1 at y, reaching `length` down, its bottom moved
    // `lean` sideways (negative leans back towards the stock); bottomWidth < 0 keeps the top width.
    ShapeBuilder& Slant(Region region, float x0, float x1, float y, float length, float lean, float bottomWidth = -1);
    // A magazine whose front curves forward by `curve` over its length.
    ShapeBuilder& CurvedMag(Region region, float x0, float x1, float y, float length, float curve);
    // A flat rail with teeth on top, from x0 to x1, its base at y.
    ShapeBuilder& Rail(Region region, float x0, float x1, float y, float height = 1.8f);
    // A telescopic sight: tube from x0 to x1 centred on cy, bells at both ends, turret in the middle.
    ShapeBuilder& Scope(float x0, float x1, float cy, float radius);
    // Another shape's parts, mapped by `map` (grid units), appended in order.
    ShapeBuilder& Append(const WeaponShape& other, const Affine& map);

    WeaponShape Build() const;

private:
    WeaponShape shape;
};

}  // namespace art
