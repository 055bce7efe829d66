#include "platform/render/resolution_governor.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float StepScale = 0.84F;
constexpr int MostSteps = 3;
/// Judged by its median, so that loading or a hitch changes nothing.
constexpr std::size_t FramesASpell = 45;
/// These leave a millisecond for the game, and room for what one step up adds.
constexpr float TooSlow = 15.7F, Easy = 11;
constexpr int EasySpellsToStepUp = 5;

}  // namespace

float ResolutionGovernor::Scale() const {
    return std::pow(StepScale, static_cast<float>(_step));
}

void ResolutionGovernor::Note(float milliseconds) {
    _recent.push_back(milliseconds);
    if (_recent.size() < FramesASpell) return;
    std::ranges::sort(_recent);
    const float median = _recent[FramesASpell / 2];
    _recent.clear();

    _easySpells = median < Easy ? _easySpells + 1 : 0;
    if (median > TooSlow) _step = std::min(_step + 1, MostSteps);
    if (_easySpells < EasySpellsToStepUp) return;
    _easySpells = 0;
    _step = std::max(_step - 1, 0);
}

}  // namespace platform
