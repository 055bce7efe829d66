#pragma once

#include <optional>
#include <span>

#include "platform/model/mesh.h"
#include "platform/model/terrain.h"

namespace platform::model {

struct Pose {
    glm::vec3 at{0};
    glm::vec3 rotation{0};  ///< Euler degrees.
    glm::vec3 scale{1};

    glm::mat4 Matrix() const;
};

/// Where a piece is put down.
struct Site {
    glm::mat4 toModel{1};   ///< From the space of the piece's parent.
    glm::mat4 toRecipe{1};  ///< From the same, to the space of the clear areas.
    const Terrain* terrain = nullptr;
    std::span<const SolidBox> obstacles;  ///< What a scatter stays out of. Model space.
};

/// The copies of a piece: how many, and where.
struct Placement {
    struct Row {
        int count = 1;
        glm::vec3 step{0};
    };
    struct Ring {
        int count = 1;
        glm::vec3 turn{0};
    };
    struct Spot {
        glm::vec2 position{0};
        float yaw = 0;
        float scale = 1;
    };
    struct Scatter {
        int count = 0;
        Area area;
        float spacing = 0;
        float margin = 0;
        std::optional<glm::vec2> heights;
        std::vector<Region> avoided;
        std::vector<Region> followed;  ///< When there are any, copies stay within `near` of one.
        float near = 0;
    };
    struct Jitter {
        glm::vec3 at{0};
        glm::vec3 rotation{0};
        float scale = 0;
        float tone = 0;
    };
    struct Copy {
        glm::mat4 toParent;
        Dice dice;
        float tone;
        bool swapsSides;  ///< Mirrored from left to right.
        bool isGrounded;  ///< Its origin is as much on the ground as its parent's.
    };

    Pose pose;
    bool standsOnTerrain = false;
    std::vector<Spot> spots{Spot{}};
    std::optional<Scatter> scatter;
    std::vector<Row> rows;
    Ring ring;
    glm::bvec3 mirror{false};
    Jitter jitter;

    std::vector<Copy> Copies(const Site& site, Dice dice) const;
};

}  // namespace platform::model
