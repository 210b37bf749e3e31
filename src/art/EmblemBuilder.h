#pragma once
// Writes one emblem layer by layer in a 100 x 100 grid (y down), each layer in one palette tone,
// with shapes added and cut; Build() scales it into the unit box.
#include <initializer_list>

#include "art/Emblem.h"

namespace art {

class EmblemBuilder {
public:
    EmblemBuilder& Layer(Tone tone);
    EmblemBuilder& Add(Polygon polygon);
    EmblemBuilder& Cut(Polygon polygon);
    EmblemBuilder& Poly(std::initializer_list<Point> points) { return Add(Polygon(points)); }
    EmblemBuilder& Disc(float cx, float cy, float r) { return Add(art::Disc({cx, cy}, r, 36)); }
    EmblemBuilder& Oval(float cx, float cy, float rx, float ry) { return Add(art::Ellipse({cx, cy}, rx, ry, 36)); }
    EmblemBuilder& Ring(float cx, float cy, float outer, float inner) {
        return Add(art::Ring({cx, cy}, outer, inner, 36));
    }
    EmblemBuilder& Round(float x0, float y0, float x1, float y1, float r) { return Add(RoundBox(x0, y0, x1, y1, r)); }
    EmblemBuilder& Line(std::vector<Point> points, float width);
    // A band between two radii, angles in degrees (0 right, 90 down).
    EmblemBuilder& Arc(float cx, float cy, float outer, float inner, float from, float to);
    EmblemBuilder& Star(float cx, float cy, float outer, float inner, int points, float rotation = 0) {
        return Add(art::Star({cx, cy}, outer, inner, points, rotation));
    }
    Emblem Build() const;

private:
    Emblem emblem;
};

}  // namespace art
