/*
 * Gathers the looks laid over one another down a recipe and answers which colour and brightness a
 * face gets. Take overrides just what a look sets, so the rest carries on from before.
 */
#include "platform/model/brush.h"

#include <algorithm>

namespace platform::model {
namespace {

constexpr float DarkestShade = 0.68f;
/// Faces whose normal rises more than this take the `top` colour.
constexpr float TopNormal = 0.55f;

}  // namespace

void Brush::Take(const Look& look, float groundHeight, Dice dice) {
    if (!look.color.empty()) _color = &dice.Pick(look.color);
    if (!look.top.empty()) _top = &dice.Pick(look.top);
    for (const auto& [name, choice] : look.recolor) _replacements.emplace_back(name, &dice.Pick(choice));
    surface = look.surface.value_or(surface);
    vary = look.vary.value_or(vary);
    skyward = look.skyward.value_or(skyward);
    if (look.shade) {
        _shadeFrom = groundHeight;
        _shadeHeight = *look.shade;
    }
}

glm::vec4 Brush::Resolve(const Paint& paint) const {
    const Paint* current = &paint;
    // Runs from the innermost entry outwards, so replacements chain: with an inner "wood" to "red"
    // and an outer "red" to "blue", wood ends as blue. An outer entry for the paint's original
    // name also matches, and overrides the inner result.
    for (auto entry = _replacements.rbegin(); entry != _replacements.rend(); ++entry)
        if (entry->first == paint.name || entry->first == current->name) current = entry->second;
    const float brightness = current == &paint ? paint.tone : paint.tone * current->tone;
    return current->color * glm::vec4(glm::vec3(brightness), 1);
}

glm::vec4 Brush::FaceColor(glm::vec3 normal) const {
    const Paint* paint = _top && normal.y > TopNormal ? _top : _color;
    return paint ? Resolve(*paint) : glm::vec4(1);
}

float Brush::Shade(float height) const {
    // Leaving here at zero height also avoids the division below. Otherwise, halfway up the shaded
    // height gives 0.84 of the tone.
    if (_shadeHeight <= 0 || surface == Surface::Glow) return tone;
    return tone * glm::mix(DarkestShade, 1.0f, std::clamp((height - _shadeFrom) / _shadeHeight, 0.0f, 1.0f));
}

}  // namespace platform::model
