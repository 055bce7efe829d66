/*
 * Builds a grid of triangles once, row by row from the top, so that a shorter draw of the same
 * indices covers just the upper part of the viewport.
 */
#include "platform/render/passes/screen_grid.h"

#include "platform/core/maths.h"

namespace platform {
namespace {

constexpr std::size_t IndicesPerCell = 6;

}  // namespace

ScreenGrid::ScreenGrid(glm::ivec2 cells) : _cells(cells), _array(sizeof(Vec2), {{2, AttributeType::Float, 0}}) {
    std::vector<Vec2> corners;
    std::vector<std::uint32_t> indices;
    const int row = cells.x + 1;
    for (int y = 0; y <= cells.y; ++y) {
        for (int x = 0; x <= cells.x; ++x) {
            corners.push_back((Vec2(x, y) / Vec2(cells) * 2.0F - 1.0F) * Vec2(1, -1));
            if (x == cells.x || y == cells.y) continue;
            // Two triangles share the diagonal from corner 0 to corner row + 1; the last column
            // and row only close the cells before them.
            for (const int offset : {0, 1, row + 1, 0, row + 1, row}) indices.push_back(y * row + x + offset);
        }
    }
    _array.Upload(std::as_bytes(std::span(corners)), indices);
}

void ScreenGrid::Draw(DrawStats& stats, float lowest) const {
    // Rounds up to whole rows: with 10 rows and a lowest of 0.5, a quarter is 2.5 rows, so 3 are
    // drawn.
    const int rows = CeilToInt(InverseLerp(1, -1, lowest) * _cells.y);
    _array.Draw(0, IndicesPerCell * rows * _cells.x, stats);
}

}  // namespace platform
