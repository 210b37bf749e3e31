/*
 * Checks that an index list forms whole triangles and stays inside the vertex list.
 */
#include "platform/scene3d/MeshData.h"

#include <algorithm>

namespace platform {

// With 3 vertices, index 3 already fails.
bool MeshData::IsValid() const {
    if (indices.empty() || indices.size() % 3 != 0) return false;
    const auto count = vertices.size();
    return std::all_of(indices.begin(), indices.end(), [count](uint32_t index) { return index < count; });
}

}  // namespace platform
