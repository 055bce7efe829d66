#pragma once

#include "platform/model/piece.h"

namespace platform::model {

/// The look in force at one place of a recipe: each piece's `Look` laid over its parent's brush.
class Brush {
public:
    Surface surface = Surface::Lit;
    float vary = 0.03f;
    float tone = 1;
    float skyward = 0;

    /// `groundHeight` is where the piece's origin lies in the model. The look must outlive the brush.
    void Take(const Look& look, float groundHeight, Dice dice);

    /// After every `recolor` in force.
    glm::vec4 Resolve(const Paint& paint) const;
    glm::vec4 FaceColor(glm::vec3 normal) const;
    /// Brightness at a height in the model.
    float Shade(float height) const;

private:
    const Paint* _color = nullptr;
    const Paint* _top = nullptr;
    std::vector<std::pair<std::string_view, const Paint*>> _replacements;  ///< Outermost first.
    float _shadeFrom = 0;
    float _shadeHeight = 0;
};

}  // namespace platform::model
