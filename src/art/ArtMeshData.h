#pragma once
// Hands the art library's meshes to the engine: the region tag dropped, uv moved from picture
// coordinates (y down, as the shapes are drawn) to texture coordinates with (0, 0) at the picture's
// bottom-left, and the few uv rewrites the generated models need.
#include <functional>

#include "art/Geometry.h"
#include "art/WeaponMesh.h"
#include "platform/scene3d/MeshData.h"

namespace art {

// `unitToPicture` places the mesh's unit-box uv on the picture (picture fractions, y down), for art
// drawn with the shape inset in its square. uv2 starts equal to uv.
platform::MeshData ToMeshData(const Mesh& mesh, const Affine& unitToPicture = {});

// The same geometry for a texture turned a half turn: uv' = (1 - u, 1 - v); uv2 stays.
platform::MeshData HalfTurnedUv(platform::MeshData mesh);

// Sets boundsMin/boundsMax to the box holding every vertex (zero for an empty mesh).
void ComputeBounds(platform::MeshData& mesh);

// Rewrites the uv of every vertex: uvOf(vertex) -> new uv.
void RemapUv(platform::MeshData& mesh, const std::function<glm::vec2(const platform::MeshData::Vertex&)>& uvOf);

}  // namespace art
