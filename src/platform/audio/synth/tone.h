#pragma once

#include "platform/audio/synth/recipe.h"
#include "platform/audio/synth/signal_buffer.h"

namespace platform::synth {

/// One stroke of a layer that has a wave of its own: oscillator or noise, filters, envelope, drive. It peaks at 1.
Stereo RenderTone(const Layer& layer, const Stroke& stroke, uint32_t seed);

}  // namespace platform::synth
