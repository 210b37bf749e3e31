/*
 * Runs a table of small meshes through the validity check that guards index lists.
 */
#include "platform/scene3d/MeshData.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Vertex contents do not matter here; the count alone sets which indices are in range.
MeshData WithVertices(size_t count, std::vector<uint32_t> indices) {
    MeshData mesh;
    mesh.vertices.resize(count);
    mesh.indices = std::move(indices);
    return mesh;
}

}  // namespace

TEST(MeshDataTest, ValidMeansWholeTrianglesOverExistingVertices) {
    struct Case {
        const char* what;
        MeshData mesh;
        bool valid;
    };
    // With three vertices the last legal index is 2, so 3 is the nearest failure. 0xFFFFFFFF would
    // wrap to 0 if a check added one to it in 32 bits.
    const Case cases[] = {
        {"one triangle", WithVertices(3, {0, 1, 2}), true},
        {"two sharing vertices", WithVertices(4, {0, 1, 2, 0, 2, 3}), true},
        {"nothing", MeshData{}, false},
        {"vertices without triangles", WithVertices(3, {}), false},
        {"a partial triangle", WithVertices(3, {0, 1, 2, 0}), false},
        {"an index one past the end", WithVertices(3, {0, 1, 3}), false},
        {"a huge index", WithVertices(3, {0, 1, 0xFFFFFFFFu}), false},
    };
    for (const Case& test : cases) EXPECT_EQ(test.mesh.IsValid(), test.valid) << test.what;
}
