#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace platform {

/// What one frame cost, over all its passes.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Meshes that the world's models put on the device.
    int meshesMade = 0;
};

enum class AttributeType {
    Float,
    UnitByte,    ///< 0 to 255, read as 0 to 1.
    SignedByte,  ///< -127 to 127, read as -1 to 1.
};

struct VertexAttribute {
    int count;
    AttributeType type;
    std::size_t offset;
};

/// Indexed triangles on the graphics device. The attributes take the shader locations 0, 1, 2... in order.
class VertexArray {
public:
    VertexArray(std::size_t stride, std::initializer_list<VertexAttribute> attributes);
    ~VertexArray();
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    /// Replaces the content; cheap enough to do every frame.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount, DrawStats& stats) const;
    /// With these indices in place of its own.
    void Draw(std::span<const std::uint32_t> indices, DrawStats& stats) const;

private:
    unsigned _array = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    unsigned _passingIndices = 0;
};

}  // namespace platform
