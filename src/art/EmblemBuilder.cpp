/*
 * Collects shapes and cuts in the newest layer, opening a Main layer when there is none, and
 * scales a copy into the unit box at the end, so the builder itself stays in grid units.
 */
#include "art/EmblemBuilder.h"

#include <numbers>

namespace art {

EmblemBuilder& EmblemBuilder::Layer(Tone tone) {
    emblem.layers.push_back({tone, {}, {}});
    return *this;
}

EmblemBuilder& EmblemBuilder::Add(Polygon polygon) {
    if (emblem.layers.empty()) Layer(Tone::Main);
    emblem.layers.back().shapes.push_back(std::move(polygon));
    return *this;
}

EmblemBuilder& EmblemBuilder::Cut(Polygon polygon) {
    if (emblem.layers.empty()) Layer(Tone::Main);
    emblem.layers.back().cuts.push_back(std::move(polygon));
    return *this;
}

EmblemBuilder& EmblemBuilder::Line(std::vector<Point> points, float width) {
    Add(ThickLine(points, width));
    // A disc as wide as the line at each point gives round ends and joints.
    for (Point p : points) Add(art::Disc(p, width / 2, 12));
    return *this;
}

EmblemBuilder& EmblemBuilder::Arc(float cx, float cy, float outer, float inner, float from, float to) {
    const float k = std::numbers::pi_v<float> / 180;
    return Add(art::Arc({cx, cy}, outer, inner, from * k, to * k, 24));
}

Emblem EmblemBuilder::Build() const {
    Emblem out = emblem;
    // Grid coordinate 50 becomes 0.5.
    const Affine unit = Affine::Scale(0.01f, 0.01f);
    for (EmblemLayer& layer : out.layers) {
        for (Polygon& p : layer.shapes) p = Transformed(p, unit);
        for (Polygon& p : layer.cuts) p = Transformed(p, unit);
    }
    return out;
}

}  // namespace art
