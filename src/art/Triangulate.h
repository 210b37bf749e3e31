#pragma once
// Ear-clipping triangulation of one simple polygon (concave allowed, either winding). Also accepts the
// weakly simple outlines the shape builder makes for holes: a contour that steps into the hole along a
// zero-width cut and back out, so that the cut's two copies of each point coincide.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace art {

// Triangles as index triples into polygon, each wound counter-clockwise (positive shoelace area).
// Triangles of zero area (collinear runs, cut ends) are left out. Fewer than 3 points gives none.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& polygon);

}  // namespace art
