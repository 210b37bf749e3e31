#pragma once
// The outlines of a shape's polygons made fit to build solids from: welded, cleaned of straight-run
// points and zero-width cuts, counter-clockwise in model space, and moved inward for bevels and
// rounded sections.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "art/Geometry.h"

namespace art::outline {

using Outline = std::vector<glm::vec2>;

glm::vec2 Next(const Outline& o, size_t i);
glm::vec2 Prev(const Outline& o, size_t i);
float Cross(glm::vec2 a, glm::vec2 b);
float Area(const Outline& o);
// Outward unit normal of edge i of a counter-clockwise outline.
glm::vec2 EdgeNormal(const Outline& o, size_t i);

// A polygon as drawn (unit box) welded, untangled and without points in the middle of straight runs.
Outline Cleaned(const Polygon& polygon);
// An edge walked both ways is a zero-width cut into a hole: it gets no wall, and the outline no bevel.
bool IsCut(const Outline& o, size_t i);
bool HasCut(const Outline& o);
// The counter-clockwise outline moved inward by distance; none where a part is too thin for it (an
// edge would flip or the outline would cross itself).
std::optional<Outline> Inset(const Outline& o, float distance);

}  // namespace art::outline
