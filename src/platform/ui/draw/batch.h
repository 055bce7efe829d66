#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Shader;
class Texture;
class VertexArray;
struct DrawStats;

/// Each is a program of its own, because a software rasteriser pays for every instruction at every pixel.
enum class Shading { Textured, Grey, Silhouette, Flat };

struct Brush {
    const Texture* texture = nullptr;
    Shading shading = Shading::Textured;
    bool blended = true;
    bool operator==(const Brush&) const = default;
};

/// Collects convex polygons in drawing order and draws each run with the same brush in one call.
class Batch {
public:
    struct Vertex {
        glm::vec4 position;  ///< In clip space.
        glm::vec2 uv;
        glm::u8vec4 color;  ///< Premultiplied: with alpha 0 it adds light.
    };

    Batch();
    ~Batch();

    void Add(const Brush& brush, std::span<const Vertex> polygon);
    /// Adds a speck that covers no pixel, with the next of the brushes, so that the driver compiles its code now.
    void RehearseNext(const Texture& sheet, const Texture& effects);
    /// Forgets what was added.
    void Clear();
    /// Draws into the bound target, which must blend premultiplied colours, and clears.
    void Flush(DrawStats& stats);

private:
    struct Run {
        Brush brush;
        std::size_t first;
        std::size_t count;
    };

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
    std::size_t _rehearsed = 0;
    std::unique_ptr<VertexArray> _array;
    std::array<std::unique_ptr<Shader>, 4> _shaders;
};

}  // namespace platform
