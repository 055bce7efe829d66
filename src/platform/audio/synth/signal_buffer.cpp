/*
 * Operations on a pair of channels that must stay equally long, since Frames asks only the left
 * one; resizing goes through Resize for that reason.
 */
#include "platform/audio/synth/signal_buffer.h"

#include <algorithm>
#include <cmath>

namespace platform::synth {

void Stereo::Resize(size_t frames) {
    left.resize(frames);
    right.resize(frames);
}

void Stereo::Mix(const Stereo& other, size_t start, float gain, float pan) {
    Resize(std::max(Frames(), start + other.Frames()));
    // Panning only turns down the far side: 0.5 gives left 0.5 and right 1, and the centre leaves
    // both at full gain.
    const float leftGain = gain * std::min(1.0F, 1 - pan);
    const float rightGain = gain * std::min(1.0F, 1 + pan);
    for (size_t i = 0; i < other.Frames(); ++i) left[start + i] += other.left[i] * leftGain;
    for (size_t i = 0; i < other.Frames(); ++i) right[start + i] += other.right[i] * rightGain;
}

void Stereo::Normalise(float peak) {
    float loudest = 0;
    for (size_t i = 0; i < Frames(); ++i) loudest = std::max({loudest, std::abs(left[i]), std::abs(right[i])});
    if (loudest == 0) return;
    const float gain = peak / loudest;
    for (float& sample : left) sample *= gain;
    for (float& sample : right) sample *= gain;
}

void Stereo::WrapAround(size_t frames) {
    for (size_t i = frames; i < Frames(); ++i) {
        // The remainder folds tails longer than the loop several times: with 100 frames, sample
        // 250 lands on 50. So `frames` must not be 0.
        left[i % frames] += left[i];
        right[i % frames] += right[i];
    }
    Resize(frames);
}

}  // namespace platform::synth
