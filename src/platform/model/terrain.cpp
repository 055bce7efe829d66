/*
 * Samples shaped noise once, at construction, on a grid of unevenly spaced lines and keeps the
 * heights as the points of a hull. Height interpolates those points and Simplified reuses them
 * with fewer faces, so both agree with the drawn ground. Points lie row by row along z, an order
 * the corner indexing relies on. Coverage is worked out from the plan at each query instead, with
 * noise forked from the same dice.
 */
#include "platform/model/terrain.h"

#include <algorithm>
#include <cmath>

namespace platform::model {
namespace {

constexpr float HeightBlend = 0.4f;
constexpr float PatchBlend = 0.08f;
/// How many times longer than deep a run of level cells may be as one face. A longer sliver throws the collision
/// tests off: a sweep straight down onto it may miss it, and a falling board pass through.
constexpr float LongestRun = 4;

// Each stretch is cut into equal cells near the wanted size: 9 m at a cell of 4 rounds 2.25 to 2
// cells of 4.5 m. The fine part has to lie within the area, or lines run past its edge.
std::vector<float> GridLines(const TerrainPlan& plan, int axis) {
    std::vector<float> lines{plan.area.min[axis]};
    const auto extend = [&](float to, float cell) {
        const float from = lines.back();
        // Where the fine part is flush with the area's edge, this avoids a doubled line and a cell
        // of no width, by which Locate would divide.
        if (to <= from) return;
        const float count = std::max(1.0f, std::round((to - from) / cell));
        for (float i = 1; i <= count; ++i) lines.push_back(from + (to - from) * i / count);
    };
    extend(plan.fine.min[axis], plan.cell);
    extend(plan.fine.max[axis], plan.fineCell);
    extend(plan.area.max[axis], plan.cell);
    return lines;
}

/// The cell that holds a coordinate, and how far across it the coordinate lies.
std::pair<std::size_t, float> Locate(const std::vector<float>& lines, float value) {
    const auto next = std::upper_bound(lines.begin() + 1, lines.end() - 1, value);
    const float share = (value - next[-1]) / (next[0] - next[-1]);
    return {static_cast<std::size_t>(next - lines.begin() - 1), std::clamp(share, 0.0f, 1.0f)};
}

/// Smooth value noise from -1 to 1, one bump a unit.
float Noise(const Dice& dice, glm::vec2 point) {
    const glm::vec2 cell = glm::floor(point), t = glm::smoothstep(0.0f, 1.0f, point - cell);
    const auto at = [&](int dx, int dz) {
        const glm::ivec2 corner = glm::ivec2(cell) + glm::ivec2(dx, dz);
        return dice.Fork(static_cast<std::uint64_t>(corner.x)).Fork(static_cast<std::uint64_t>(corner.y)).Signed();
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), t.x), glm::mix(at(0, 1), at(1, 1), t.x), t.y);
}

float RuggedNoise(const Dice& dice, glm::vec2 point) {
    // The weights add up to 1, which keeps the sum between -1 and 1. The shift keeps both layers
    // from reading the same corner at the origin.
    return 0.7f * Noise(dice, point) + 0.3f * Noise(dice, point * 2.7f + 11.0f);
}

/// Cells take turns in which way they are split, so that slopes show no grain.
bool SplitsFromFirstCorner(std::size_t column, std::size_t row) {
    return (column + row) % 2 == 0;
}

}  // namespace

// The lines are cut from _plan, not from the moved parameter, so _plan must stay declared before
// _xs and _zs.
Terrain::Terrain(TerrainPlan plan, Dice dice)
    : _plan(std::move(plan)), _dice(dice), _xs(GridLines(_plan, 0)), _zs(GridLines(_plan, 1)) {
    for (const float z : _zs)
        for (const float x : _xs) _hull.points.emplace_back(x, ShapedHeight({x, z}), z);
    for (std::size_t row = 0; row + 1 < _zs.size(); ++row)
        for (std::size_t column = 0; column + 1 < _xs.size(); ++column) AddCell(_hull, column, row);
}

Hull Terrain::Simplified() const {
    Hull hull;
    hull.points = _hull.points;
    for (std::size_t row = 0; row + 1 < _zs.size(); ++row) {
        for (std::size_t column = 0; column + 1 < _xs.size();) {
            const float height = hull.points[Corner(column, row)].y;
            const auto isLevel = [&](std::size_t line) {
                return hull.points[Corner(line, row)].y == height && hull.points[Corner(line, row + 1)].y == height;
            };
            const float longest = LongestRun * (_zs[row + 1] - _zs[row]);
            std::size_t end = column;
            // Heights are compared exactly, so only truly flat cells merge. With rows 4 m deep a
            // run stops at 16 m. Every point along a merged edge has the same height, so the finer
            // cells of the next row meet it without a gap.
            while (isLevel(column) && end + 1 < _xs.size() && isLevel(end + 1) && _xs[end + 1] - _xs[column] <= longest)
                ++end;
            if (end == column) {
                AddCell(hull, column++, row);
                continue;
            }
            hull.AddFace({Corner(column, row), Corner(column, row + 1), Corner(end, row + 1), Corner(end, row)});
            column = end;
        }
    }
    return hull;
}

float Terrain::Height(glm::vec2 point) const {
    const auto [column, u] = Locate(_xs, point.x);
    const auto [row, v] = Locate(_zs, point.y);
    const auto at = [&](std::size_t dx, std::size_t dz) { return _hull.points[Corner(column + dx, row + dz)].y; };
    const float a = at(0, 0), b = at(1, 0), c = at(0, 1), d = at(1, 1);
    // The split must be the one AddCell uses. With b = 4, the other corners 0, u = 0.5 and v =
    // 0.25, a split from the first corner gives 1, the other split 2.
    if (SplitsFromFirstCorner(column, row))
        return u > v ? a + (b - a) * u + (d - b) * v : a + (d - c) * u + (c - a) * v;
    return u + v < 1 ? a + (b - a) * u + (c - a) * v : d + (c - d) * (1 - u) + (b - d) * (1 - v);
}

float Terrain::Coverage(std::size_t index, glm::vec3 point, glm::vec3 normal) const {
    const TerrainPlan::Coat& coat = _plan.coats[index];
    // A coat with a slope lies only on ground at least that steep: at 30 degrees, any unit normal
    // with y above 0.87 gets none.
    if (coat.slope > 0 && normal.y > std::cos(glm::radians(coat.slope))) return 0;
    const glm::vec2 ground(point.x, point.z);
    float coverage = coat.region ? coat.region->Weight(ground) : 1;
    if (coat.above) coverage *= glm::smoothstep(-HeightBlend, HeightBlend, point.y - *coat.above);
    if (coat.below) coverage *= glm::smoothstep(-HeightBlend, HeightBlend, *coat.below - point.y);
    if (coverage > 0 && coat.patches.x < 1) {
        // The noise is compared with the wanted share: at 0.3, values up to 0.22 are fully coated
        // and those from 0.38 bare. Forking by index gives each coat its own pattern.
        const float value = 0.5f + 0.7f * RuggedNoise(_dice.Fork(index), ground / coat.patches.y);
        coverage *= glm::smoothstep(-PatchBlend, PatchBlend, coat.patches.x - value);
    }
    return coverage;
}

float Terrain::ShapedHeight(glm::vec2 point) const {
    float height = _plan.noise.x * RuggedNoise(_dice, point / _plan.noise.y);
    // Order matters, as each shaping works on the result of the last. From 0, raising by 2 and
    // then levelling to 5 at half weight gives 3.5; the other way round gives 4.5.
    for (const TerrainPlan::Shaping& shaping : _plan.shapings) {
        const float weight = shaping.region.Weight(point);
        height = shaping.level ? glm::mix(height, *shaping.level, weight) : height + shaping.raise * weight;
    }
    return height;
}

std::uint32_t Terrain::Corner(std::size_t column, std::size_t row) const {
    return static_cast<std::uint32_t>(row * _xs.size() + column);
}

void Terrain::AddCell(Hull& hull, std::size_t column, std::size_t row) const {
    const std::uint32_t a = Corner(column, row), b = Corner(column + 1, row);
    const std::uint32_t c = Corner(column, row + 1), d = Corner(column + 1, row + 1);
    const bool fromFirst = SplitsFromFirstCorner(column, row);
    // Both triangles are wound so that their normals point up.
    hull.faces.push_back({{a, c, fromFirst ? d : b}, {0, 1, 2}});
    hull.faces.push_back({{fromFirst ? a : c, d, b}, {0, 1, 2}});
}

}  // namespace platform::model
