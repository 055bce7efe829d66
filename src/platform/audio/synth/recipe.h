#pragma once

#include <cmath>
#include <compare>
#include <string>
#include <vector>

#include "platform/audio/synth/score.h"

// A recipe is a sum of layers. A layer sounds either a wave of its own or another recipe: once, repeated, or on the
// notes of a score. So a gunshot, an instrument and a march are all one format, which docs/audio.md describes.
// Times are seconds, frequencies hertz.

namespace platform {
class Fields;
class Node;
}  // namespace platform

namespace platform::synth {

/// The level (-60 dB) at which a decay, an echo or a reverberation counts as over.
constexpr float Silence = 0.001F;

inline float PitchRatio(float semitones) {
    return std::exp2(semitones / 12);
}

/// How a recipe or layer is sounded on one occasion.
struct Stroke {
    float pitch = 1;
    float stretch = 1;
    /// The length of the note, which layers that sustain hold out.
    float held = 0;

    auto operator<=>(const Stroke&) const = default;
};

struct Envelope {
    float attack = 0;
    float hold = 0;
    float decay = 0;
    /// The decay mirrors the attack, so that the two sum to even power where a loop overlaps them.
    bool isCrossFaded = false;
    /// What overlaps there is the same tone, in step with itself, which sums to even level rather than power.
    bool isInStep = false;

    float Length() const { return attack + hold + decay; }
};

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pink, Brown, Crackle };
/// A wave that repeats itself, as opposed to one of chance.
constexpr bool IsTonal(Wave wave) {
    return wave < Wave::Noise;
}

/// Authored as [rate, depth].
struct Modulation {
    float rate = 0;
    float depth = 0;
};
void Read(const Node& node, Modulation& modulation);

struct Repeat {
    void Describe(Fields& fields);

    int count = 1;
    float every = 0;
    /// Each repeat comes up to this much late.
    float jitter = 0;
    /// The gain of each repeat against the one before.
    float fade = 1;
    /// Semitones from each repeat to the next.
    float step = 0;
    /// 0 to 1: chance differences in pitch, gain and pan.
    float scatter = 0;
};

struct Echo {
    void Describe(Fields& fields);
    float Tail() const;

    float delay = 0.2F;
    float feedback = 0.3F;
    float lowpass = 2000;
    float mix = 0;
};

struct Reverb {
    void Describe(Fields& fields);
    float Tail() const { return mix > 0 ? time * 0.8F : 0; }

    float time = 1;
    float lowpass = 5000;
    float mix = 0;
};

struct Recipe;

struct Layer {
    void Describe(Fields& fields);
    Envelope EnvelopeFor(const Stroke& stroke) const;

    std::string use;
    float at = 0, gain = 1, pan = 0, transpose = 0, stretch = 1;
    Repeat repeat;
    std::string notes;
    float legato = 0.9F;

    Wave wave = Wave::Sine;
    std::vector<float> pitch{440}, partials{1};
    float sweep = 0, unison = 0;
    Modulation vibrato, tremolo, wander;
    std::vector<float> lowpass, highpass, bandpass;
    float q = 0.707F, track = 1, drive = 0;
    float attack = 0.001F, hold = 0, decay = 0.2F;
    bool sustain = false, steady = false, wide = false;

    /// What `use` and `notes` stand for, once the library has linked the recipe.
    const Recipe* used = nullptr;
    std::vector<Note> score;
};

struct Recipe {
    void Describe(Fields& fields);

    float volume = 1;
    bool loop = false;
    int variants = 1;
    /// Semitones from the middle variant to the highest and the lowest.
    float variation = 0.7F;
    /// 0: until the last tail has died away.
    float length = 0;

    float tempo = 120;
    int beatsPerBar = 4;
    Phrases phrases;

    std::vector<Layer> layers;
    float drive = 0;
    Echo echo;
    Reverb reverb;
};

}  // namespace platform::synth
