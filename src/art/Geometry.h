#pragma once
// Points, polygons and the affine maps that place a shape drawn in its unit box onto a picture, with
// builders for the round things every painter needs (discs, rings, arcs, stars, rounded boxes).
#include <vector>

#include <glm/vec2.hpp>

namespace art {

using Point = glm::vec2;
using Polygon = std::vector<Point>;

// x' = a·x + b·y + tx, y' = c·x + d·y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point Apply(Point p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Affine Then(const Affine& next) const;  // this first, then next
    Affine Inverse() const;

    static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine Rotate(float radians);
    // Maps the unit box onto the box (x, y, size, size).
    static Affine UnitToBox(float x, float y, float size) { return {size, 0, 0, size, x, y}; }
};

Polygon Transformed(const Polygon& polygon, const Affine& map);
float SignedArea(const Polygon& polygon);

Polygon Ellipse(Point centre, float rx, float ry, int segments = 48);
Polygon Disc(Point centre, float radius, int segments = 48);
// A ring as one contour: outer circle, a hairline cut, inner circle the other way round.
Polygon Ring(Point centre, float outer, float inner, int segments = 48);
// A band between two radii from angle a0 to a1 (radians, y down so positive turns clockwise).
Polygon Arc(Point centre, float outer, float inner, float a0, float a1, int segments = 24);
Polygon Star(Point centre, float outer, float inner, int points, float rotation = 0);
Polygon RoundBox(float x0, float y0, float x1, float y1, float radius, int cornerSegments = 6);
Polygon Box(float x0, float y0, float x1, float y1);
// A polyline widened to a closed outline of the given width, ends squared.
Polygon ThickLine(const std::vector<Point>& line, float width);
// Points along a quadratic curve, both ends included.
std::vector<Point> Curve(Point from, Point control, Point to, int segments = 12);

}  // namespace art
