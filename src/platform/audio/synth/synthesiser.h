#pragma once

#include "platform/audio/synth/recipe.h"
#include "platform/audio/synth/signal_buffer.h"

namespace platform::synth {

/// The seconds that every variant of the recipe lasts, known without synthesising it.
float Duration(const Recipe& recipe);

/// Exactly Duration() long and peaking just below 1. Reads nothing but the recipe, so any thread may call it.
Stereo Synthesise(const Recipe& recipe, int variant);

}  // namespace platform::synth
