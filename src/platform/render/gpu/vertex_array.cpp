/*
 * Keeps one vertex buffer and two index buffers under a vertex array object: lasting indices from
 * Upload, and passing ones that a single Draw brings along. The array object remembers its index
 * buffer, so between calls that must be the lasting one. Both ways of drawing end in the same
 * glDrawElements call, which also does the counting.
 */
#include "platform/render/gpu/vertex_array.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

GLenum ComponentType(AttributeType type) {
    switch (type) {
        case AttributeType::UnitByte: return GL_UNSIGNED_BYTE;
        case AttributeType::SignedByte: return GL_BYTE;
        default: return GL_FLOAT;
    }
}

/// OpenGL takes a place in a buffer as a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

VertexArray::VertexArray(std::size_t stride, std::initializer_list<VertexAttribute> attributes) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glGenBuffers(1, &_passingIndices);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // Recorded in the bound array object, unlike the GL_ARRAY_BUFFER binding, which each attribute
    // pointer captures for itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Byte types are normalised and floats pass as they are. The offset counts from the start
        // of a vertex, and the stride leads to the next one.
        glVertexAttribPointer(location++, attribute.count, ComponentType(attribute.type),
                              attribute.type != AttributeType::Float, static_cast<GLsizei>(stride),
                              BufferOffset(attribute.offset));
    }
}

VertexArray::~VertexArray() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_passingIndices);
}

void VertexArray::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_DYNAMIC_DRAW);
    // Binding the array has brought _indices back, so the data lands there.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
}

void VertexArray::Draw(std::span<const std::uint32_t> indices, DrawStats& stats) const {
    if (indices.empty()) return;
    glBindVertexArray(_array);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _passingIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    // Binds the same array again, which keeps the passing buffer just attached to it.
    Draw(0, indices.size(), stats);
    // Put back, or the next Upload would fill the passing buffer and a Draw by range would read
    // from it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
}

void VertexArray::Draw(std::size_t firstIndex, std::size_t indexCount, DrawStats& stats) const {
    if (indexCount == 0) return;
    glBindVertexArray(_array);
    // OpenGL wants the start in bytes: a first index of 6 becomes an offset of 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    // Three indices make a triangle, so 36 count as 12.
    stats.triangles += static_cast<int>(indexCount / 3);
}

}  // namespace platform
