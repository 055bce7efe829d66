/*
 * Enters enabled effects in the stage's list, finds their pictures in the atlas and blends their
 * colours. The list holds plain pointers, so a class that overrides OnEnable or OnDisable must
 * call these versions too.
 */
#include "platform/particles/visual_effect.h"

#include "platform/particles/effect_atlas.h"
#include "platform/render/stage.h"
#include "platform/ui/canvas.h"

namespace platform {

Vec2 EffectQuad::Uv(int corner) const {
    // Half a pixel in, so that no neighbouring picture bleeds over.
    constexpr float Inset = 0.5F * EffectAtlasColumns / EffectAtlasSize;
    const int cell = static_cast<int>(look);
    // Corners run anticlockwise from the lower left.
    const Vec2 within(corner == 1 || corner == 2 ? 1 - Inset : Inset, corner >= 2 ? 1 - Inset : Inset);
    return (Vec2(cell % EffectAtlasColumns, cell / EffectAtlasColumns) + within) /
           static_cast<float>(EffectAtlasColumns);
}

void VisualEffect::OnEnable() {
    const Canvas* canvas = GetInParent<Canvas>();
    isInInterface = canvas && canvas->space == CanvasSpace::Screen;
    Use<Stage>().effects.push_back(this);
}

void VisualEffect::OnDisable() {
    std::erase(Use<Stage>().effects, this);
}

Color SampleGradient(const std::vector<Color>& colors, float t) {
    if (colors.size() < 2) return colors.empty() ? Color{} : colors.front();
    const float place = Clamp01(t) * static_cast<float>(colors.size() - 1);
    // Stopping at the last pair keeps `first + 1` valid: with three colours, t = 1 gives place 2,
    // pair 1 and share 1.
    const std::size_t first = std::min(static_cast<std::size_t>(place), colors.size() - 2);
    return Mix(colors[first], colors[first + 1], place - static_cast<float>(first));
}

}  // namespace platform
