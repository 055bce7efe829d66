#pragma once

#include <memory>
#include <variant>

#include "platform/model/placement.h"

namespace platform::model {

enum class Solidity : std::uint8_t { None, Shape, Box };

/// What a piece says of its look; what it leaves unsaid comes from its parent.
struct Look {
    PaintChoice color;
    PaintChoice top;
    std::vector<std::pair<std::string, PaintChoice>> recolor;
    std::optional<float> vary;
    std::optional<float> shade;
    std::optional<float> skyward;
    std::optional<Surface> surface;
    std::optional<std::string> bone;
    std::optional<Solidity> solid;
};

struct Shape {
    Hull drawn;
    Hull solid;  ///< Without bevels.
    bool isPlainBox = false;
    float rough = 0;
    std::optional<float> lift;           ///< Set when it lies on the terrain: how far above it.
    std::vector<std::string> ringBones;  ///< A loft's own bones by section; empty where the piece's holds.
};

struct Recipe;

/// One checked entry of a recipe. Its shape is worked out once, however often it is placed.
struct Piece {
    using Group = std::vector<Piece>;
    using Choice = std::vector<std::shared_ptr<const Recipe>>;

    std::variant<Group, Shape, Choice, std::shared_ptr<const Terrain>> content;
    Placement placement;
    Look look;
    std::optional<Pose> morph;
    bool hidden = false;
    int seed = 0;
};

/// Turns what some bones carry about a point of the model.
struct Bend {
    std::vector<std::string> bones;
    glm::vec3 pivot{0};
    glm::vec3 rotation{0};  ///< Euler degrees.
};

struct Recipe {
    Piece root;
    IconFraming icon;
    std::vector<Bend> pose;  ///< Applied in order to the whole of any model that this recipe is part of.
};

}  // namespace platform::model
