#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform::model {

/// A colour as a recipe gives it. It keeps its palette name, so that a recipe further out can replace it.
struct Paint {
    std::string name;
    glm::vec4 color{1};
    float tone = 1;
};

/// One is picked for each copy of a piece.
using PaintChoice = std::vector<Paint>;

}  // namespace platform::model
