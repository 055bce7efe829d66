#pragma once

#include <optional>

#include "platform/model/dice.h"
#include "platform/model/hull.h"
#include "platform/model/paint.h"
#include "platform/model/region.h"

namespace platform::model {

struct TerrainPlan {
    struct Shaping {
        Region region;
        float raise = 0;
        std::optional<float> level;
    };
    struct Coat {
        Paint paint;
        std::optional<Region> region;
        std::optional<float> above;
        std::optional<float> below;
        float slope = 0;          ///< Degrees.
        glm::vec2 patches{1, 1};  ///< Share of the ground, size in metres.
    };

    Area area;
    Area fine;
    float cell = 4;
    float fineCell = 4;
    glm::vec2 noise{0, 1};  ///< Height, wavelength.
    std::vector<Shaping> shapings;
    std::vector<Coat> coats;
};

/// A height field on a grid whose lines lie closer together where the game is played. Model space.
class Terrain {
public:
    Terrain(TerrainPlan plan, Dice dice);

    const Hull& Triangles() const { return _hull; }
    const std::vector<TerrainPlan::Coat>& Coats() const { return _plan.coats; }
    /// The same ground with each run of level cells as one face, at most four times as long as it is deep.
    Hull Simplified() const;
    /// Exactly on the drawn triangles; beyond the grid, the height of its edge.
    float Height(glm::vec2 point) const;
    /// How much of a coat lies on this point of a face, from 0 to 1.
    float Coverage(std::size_t coat, glm::vec3 point, glm::vec3 normal) const;

private:
    float ShapedHeight(glm::vec2 point) const;
    std::uint32_t Corner(std::size_t column, std::size_t row) const;
    void AddCell(Hull& hull, std::size_t column, std::size_t row) const;

    TerrainPlan _plan;
    Dice _dice;
    std::vector<float> _xs, _zs;
    Hull _hull;
};

}  // namespace platform::model
