/*
 * Copies a mesh into GL buffers once, at construction, and replays it with one indexed draw call.
 * The vertex array records the attribute layout and the index buffer, so Draw binds nothing else.
 * Moves hand over the GL names and leave zeros behind, which Release and Draw both take as nothing
 * there.
 */
#include "platform/render/GlMesh.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <utility>

namespace platform {

namespace {

// GL stores this in the bound vertex array and reads from the buffer bound to GL_ARRAY_BUFFER at
// the time, so both must be bound before the call.
void Attribute(GLuint location, GLint components, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

GlMesh::GlMesh(const MeshData& mesh) : indexCount(static_cast<int32_t>(mesh.indices.size())) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshData::Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    Attribute(0, 3, offsetof(MeshData::Vertex, position));
    Attribute(1, 3, offsetof(MeshData::Vertex, normal));
    Attribute(2, 2, offsetof(MeshData::Vertex, uv));
    Attribute(3, 2, offsetof(MeshData::Vertex, uv2));
    // The vertex array is unbound first: the index buffer binding belongs to it, and a later
    // change to that binding would otherwise alter this mesh.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

GlMesh::GlMesh(GlMesh&& other) noexcept
    : vertexArray(std::exchange(other.vertexArray, 0)),
      vertexBuffer(std::exchange(other.vertexBuffer, 0)),
      indexBuffer(std::exchange(other.indexBuffer, 0)),
      indexCount(std::exchange(other.indexCount, 0)) {}

GlMesh& GlMesh::operator=(GlMesh&& other) noexcept {
    if (this != &other) {
        Release();
        vertexArray = std::exchange(other.vertexArray, 0);
        vertexBuffer = std::exchange(other.vertexBuffer, 0);
        indexBuffer = std::exchange(other.indexBuffer, 0);
        indexCount = std::exchange(other.indexCount, 0);
    }
    return *this;
}

GlMesh::~GlMesh() { Release(); }

// Leaves the members as they are, so the caller must overwrite them or be the destructor.
void GlMesh::Release() {
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
}

void GlMesh::Draw() const {
    if (!vertexArray) return;
    glBindVertexArray(vertexArray);
    // The null pointer means byte offset 0 in the vertex array's index buffer.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace platform
