#pragma once

#include <glm/glm.hpp>

#include "platform/render/gpu/vertex_array.h"

namespace platform {

/// Triangles over the whole viewport; attribute 0 runs from -1 to 1.
class ScreenGrid {
public:
    explicit ScreenGrid(glm::ivec2 cells);

    /// The rows that reach above `lowest`, which also runs from -1 to 1.
    void Draw(DrawStats& stats, float lowest = -1) const;

private:
    glm::ivec2 _cells;
    VertexArray _array;
};

}  // namespace platform
