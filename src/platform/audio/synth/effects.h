#pragma once

#include <span>

#include "platform/audio/synth/recipe.h"
#include "platform/audio/synth/signal_buffer.h"

namespace platform::synth {

/// A resonant two-pole filter that stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    void Tune(float hertz, float q);
    Output Process(float input) {
        const float high = (input - (_damping + _gain) * _band - _low) * _scale;
        const float band = _gain * high + _band;
        const float low = _gain * band + _low;
        _band = _gain * high + band + DenormalGuard;
        _low = _gain * band + low;
        return {low, band, high};
    }

    /// Keeps a dying tail out of the denormal range, where arithmetic is very slow.
    static constexpr float DenormalGuard = 1e-18F;

private:
    float _gain = 0, _damping = 1, _scale = 1, _band = 0, _low = 0;
};

/// Soft clipping of a signal that peaks at 1: about 2 thickens, 10 tears.
void Saturate(std::span<float> samples, float drive);
/// Both lengthen the signal by their tail.
void AddEcho(Stereo& signal, const Echo& echo);
void AddReverb(Stereo& signal, const Reverb& reverb);
/// Takes out what lies below hearing, which only costs headroom.
void RemoveRumble(Stereo& signal);

}  // namespace platform::synth
