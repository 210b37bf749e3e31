#pragma once
// A closed 3D model of an item type, built from its flat outline: every polygon of every part becomes
// a solid whose cross-section its region asks for: a chamfered slab (receiver, stock, magazine), a
// round tube (barrel, scope, muzzle), a rounded grip or handguard, a blade ground to its edge, a padded
// glove. Pure data for the renderer to upload; y up, centred at the origin, about one unit long, front
// facing +z. Rounded sections carry smooth normals; chamfers and grinds stay hard.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "art/WeaponShape.h"

namespace art {

struct MeshVertex {
    glm::vec3 position{};
    glm::vec3 normal{};
    glm::vec2 uv{};  // the outline's unit-box x/y, so a skin painted on the silhouette maps directly
    uint8_t region = 0;
};

// One polygon's solid: a closed run of the index list.
struct MeshSolid {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    int part = 0;
    Region region = Region::Body;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside
    std::vector<MeshSolid> solids;
    glm::vec3 boundsMin{};
    glm::vec3 boundsMax{};
};

struct ExtrudeSettings {
    // Thickness per region in model units; thin blades, thick bodies, details standing proud of them.
    std::array<float, RegionCount> depth{0.050f, 0.046f, 0.040f, 0.028f, 0.048f, 0.042f,
                                         0.036f, 0.030f, 0.010f, 0.030f, 0.040f, 0.056f};
    float bevel = 0.004f;     // chamfer width and height, shrunk where a part is too thin for it
    float partStep = 0.002f;  // z shift between consecutive parts, back to front
    float length = 1.0f;      // the longer side of the outline's bounds
    // Each region's own cross-section instead of one chamfered slab for every part.
    bool sections = false;
    // Every part a rounded cushion (gloves), when sections are on.
    bool padded = false;
};

// The settings the overview's model of a type is built with: sections on, blades given a spine that
// grinds down to the edge, gloves padded.
ExtrudeSettings ModelSettings(mainDBTypes::Type type);

// Any set of outlined parts in a unit box (x right, y down), back to front; uv is each point's unit-box
// position. Nothing is left of polygons too small or degenerate to enclose an area.
Mesh ExtrudeShape(const WeaponShape& shape, const ExtrudeSettings& settings = {});
// Out-of-range types (from saved data) give the AKR's model, as ShapeOf does. Without settings, the
// type's ModelSettings.
Mesh ExtrudeWeapon(mainDBTypes::Type type);
Mesh ExtrudeWeapon(mainDBTypes::Type type, const ExtrudeSettings& settings);

}  // namespace art
