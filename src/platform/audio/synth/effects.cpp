/*
 * Shapes finished signals in place: soft clipping, echo, reverberation and the removal of very low
 * frequencies. Echo and reverberation first lengthen the signal with silence, then run delay lines
 * over it, so that the tails ring out into the added frames. A mix or drive of zero leaves the
 * signal untouched.
 */
#include "platform/audio/synth/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::synth {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float FlatQ = 0.707F;
constexpr float RumbleHertz = 24;

// A ring buffer in which _at marks the oldest sample, the one Push overwrites. A sample comes back
// after as many pushes as the line is long, so read Oldest before pushing.
class DelayLine {
public:
    explicit DelayLine(size_t frames) : _samples(std::max<size_t>(frames, 1)) {}
    float Oldest() const { return _samples[_at]; }
    void Push(float sample) {
        _samples[_at] = sample + Filter::DenormalGuard;
        if (++_at == _samples.size()) _at = 0;
    }
    /// Smears a signal in time without colouring it.
    float Diffuse(float input) {
        constexpr float Feedback = 0.62F;
        // An all-pass: the output works out as -0.62 * input + 0.6156 * oldest, which passes all
        // frequencies at equal strength.
        const float stored = input + Oldest() * Feedback;
        const float output = Oldest() - stored * Feedback;
        Push(stored);
        return output;
    }

private:
    std::vector<float> _samples;
    size_t _at = 0;
};

/// The share of the way to its input that a one-pole low-pass goes in one frame.
float Smoothing(float hertz) {
    // For 5000 Hz this gives about 0.51, so a filtered value covers half the remaining distance in
    // each frame.
    return 1 - std::exp(-2 * Pi * hertz / SampleRate);
}

}  // namespace

void Filter::Tune(float hertz, float q) {
    // The tangent runs to infinity at half the sample rate, so the ratio stops at 0.45, or 19845
    // Hz. Only coefficients change here; the filter's memory stays, which lets a sweep retune it
    // between samples.
    _gain = std::tan(Pi * std::clamp(hertz / SampleRate, 0.0002F, 0.45F));
    _damping = 1 / q;
    _scale = 1 / (1 + _gain * (_gain + _damping));
}

void Saturate(std::span<float> samples, float drive) {
    if (drive <= 0) return;
    // Maps an input of 1 back to 1. With a drive of 2, a sample of 0.5 rises to 0.79, so quiet
    // parts gain most.
    const float level = 1 / std::tanh(drive);
    for (float& sample : samples) sample = std::tanh(sample * drive) * level;
}

void AddEcho(Stereo& signal, const Echo& echo) {
    if (echo.mix <= 0) return;
    signal.Resize(signal.Frames() + ToFrames(echo.Tail()));
    const float smoothing = Smoothing(echo.lowpass);
    // The right ear hears its echoes a little later, as off two different hillsides.
    constexpr float RightDelay = 1.13F;
    for (std::vector<float>* channel : {&signal.left, &signal.right}) {
        DelayLine line(ToFrames(echo.delay * (channel == &signal.right ? RightDelay : 1)));
        float dulled = 0;
        for (float& sample : *channel) {
            dulled += (line.Oldest() - dulled) * smoothing;
            // What is fed back is already dulled, so successive echoes lose more and more treble.
            line.Push(sample + dulled * echo.feedback);
            sample += dulled * echo.mix;
        }
    }
}

// A feedback delay network: eight lines of mutually prime lengths, mixed by a Householder reflection.
void AddReverb(Stereo& signal, const Reverb& reverb) {
    if (reverb.mix <= 0) return;
    signal.Resize(signal.Frames() + ToFrames(reverb.Tail()));
    constexpr std::array Lengths{1123, 1361, 1619, 1907, 2221, 2539, 2897, 3253};
    constexpr size_t Count = Lengths.size();
    std::array diffusers{DelayLine(149), DelayLine(211), DelayLine(379), DelayLine(587)};
    std::vector<DelayLine> lines(Lengths.begin(), Lengths.end());
    std::array<float, Count> feedback{}, dulled{};
    // The gain per pass that brings a line down to Silence after reverb.time. With a time of 1,
    // the line of 1123 frames gets 0.839, and 39 passes a second multiply up to about 0.001.
    for (size_t n = 0; n < Count; ++n) feedback[n] = std::pow(Silence, Lengths[n] / (reverb.time * SampleRate));
    const float smoothing = Smoothing(reverb.lowpass);

    for (size_t i = 0; i < signal.Frames(); ++i) {
        float input = (signal.left[i] + signal.right[i]) / 2;
        for (DelayLine& diffuser : diffusers) input = diffuser.Diffuse(input);
        float sum = 0;
        for (size_t n = 0; n < Count; ++n) {
            dulled[n] += (lines[n].Oldest() * feedback[n] - dulled[n]) * smoothing;
            sum += dulled[n];
        }
        // Subtracting a quarter of the sum from each line mixes them without changing their total
        // energy, so the decay is left to the feedback and the low-pass. The input's signs match
        // those used in the output below, so that the first arrivals in an ear add up instead of
        // cancelling.
        for (size_t n = 0; n < Count; ++n) lines[n].Push(dulled[n] - sum * 2 / Count + (n & 2 ? input : -input));
        signal.left[i] += (dulled[0] - dulled[2] + dulled[4] - dulled[6]) * reverb.mix / 2;
        signal.right[i] += (dulled[1] - dulled[3] + dulled[5] - dulled[7]) * reverb.mix / 2;
    }
}

void RemoveRumble(Stereo& signal) {
    for (std::vector<float>* channel : {&signal.left, &signal.right}) {
        // The filter remembers past samples, so each channel needs its own.
        Filter filter;
        filter.Tune(RumbleHertz, FlatQ);
        for (float& sample : *channel) sample = filter.Process(sample).high;
    }
}

}  // namespace platform::synth
