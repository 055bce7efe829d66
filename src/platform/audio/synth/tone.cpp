#include "platform/audio/synth/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/synth/effects.h"

namespace platform::synth {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
/// Sweeps, modulation and the envelope are worked out once for this many frames.
constexpr size_t Block = 16;
/// In cycles a frame. A partial above it would fold back as a whistle.
constexpr float HighestStep = 0.45F;

/// The points of a sweep lie evenly over its time and are joined in pitch, not in hertz.
float Sweep(const std::vector<float>& points, float progress) {
    const float position = std::min(progress, 1.0F) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(position);
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], position - static_cast<float>(index));
}

float Level(const Envelope& envelope, float time) {
    // Two copies of one tone in step add up in level: their fades must sum to 1, not their squares.
    const auto crossFade = [&](float level) { return envelope.isInStep ? level * level : level; };
    if (time < envelope.attack) return crossFade(std::sin(time / envelope.attack * Turn / 4));
    const float fall = std::clamp((time - envelope.attack - envelope.hold) / envelope.decay, 0.0F, 1.0F);
    return envelope.isCrossFaded ? crossFade(std::cos(fall * Turn / 4))
                                 : (std::pow(Silence, fall) - Silence) / (1 - Silence);
}

/// Rounds off the jump of a saw or square, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Wrap(float phase) {
    return phase >= 1 ? phase - 1 : phase;
}

class Oscillator {
public:
    /// With a `period`, it keeps to whole cycles in that time, so that it meets itself in step across a loop's seam.
    Oscillator(const Layer& layer, float ratio, float phase, uint32_t seed, float period)
        : _layer(layer), _ratio(ratio), _phase(phase), _period(period), _noise(seed) {}

    void Add(std::span<float> block, float hertz, float gain) {
        float step = hertz * _ratio / SampleRate;
        if (_period > 0) step = std::max(std::round(step * SampleRate * _period), 1.0F) / (_period * SampleRate);
        if (step > HighestStep) return;
        for (float& sample : block) {
            sample += Next(step) * gain;
            _phase = Wrap(_phase + step);
        }
    }

private:
    float Next(float step) {
        switch (_layer.wave) {
            case Wave::Sine: return std::sin(Turn * _phase);
            case Wave::Triangle: return 1 - 4 * std::abs(Wrap(_phase + 0.25F) - 0.5F);
            case Wave::Saw: return 2 * _phase - 1 - EdgeCorrection(_phase, step);
            case Wave::Square:
                return (_phase < 0.5F ? 1 : -1) + EdgeCorrection(_phase, step) -
                       EdgeCorrection(Wrap(_phase + 0.5F), step);
            case Wave::Noise: return _noise.Next();
            case Wave::Pink: return Pink();
            case Wave::Brown: return _poles[0] = _poles[0] * 0.992F + _noise.Next();
            case Wave::Crackle: return std::abs(_noise.Next()) < step ? _noise.Next() : 0;
        }
        return 0;
    }
    /// Three leaky integrators come close enough to 3 dB an octave.
    float Pink() {
        const float white = _noise.Next();
        _poles[0] = 0.99765F * _poles[0] + white * 0.099F;
        _poles[1] = 0.963F * _poles[1] + white * 0.2965F;
        _poles[2] = 0.57F * _poles[2] + white * 1.0527F;
        return _poles[0] + _poles[1] + _poles[2] + white * 0.1848F;
    }

    const Layer& _layer;
    float _ratio;
    float _phase;
    float _period;
    float _poles[3] = {};
    Noise _noise;
};

/// A smooth random curve from -1 to 1 with one bend for each unit of position.
float Wander(float position, uint32_t seed) {
    const auto knot = static_cast<uint32_t>(position);
    const float blend = (1 - std::cos((position - static_cast<float>(knot)) * Turn / 2)) / 2;
    return std::lerp(Noise(seed + knot).Next(), Noise(seed + knot + 1).Next(), blend);
}

std::vector<Oscillator> MakeOscillators(const Layer& layer, Noise& random, float period) {
    std::vector<Oscillator> oscillators;
    for (const float ratio : layer.partials) {
        oscillators.emplace_back(layer, ratio, 0, random.NextSeed(), period);
        if (layer.unison == 0) continue;
        for (const float cents : {-layer.unison, layer.unison * 0.8F}) {
            oscillators.emplace_back(layer, ratio * PitchRatio(cents / 100), std::abs(random.Next()), random.NextSeed(),
                                     period);
        }
    }
    return oscillators;
}

std::vector<float> RenderChannel(const Layer& layer, const Stroke& stroke, uint32_t seed, uint32_t wanderSeed) {
    const Envelope envelope = layer.EnvelopeFor(stroke);
    const float sweepTime = layer.sweep > 0 ? layer.sweep * stroke.stretch : envelope.Length();
    Noise random(seed);
    // A steady layer is held for the whole loop.
    std::vector<Oscillator> oscillators = MakeOscillators(layer, random, envelope.isInStep ? stroke.held : 0);
    const size_t perPartial = oscillators.size() / layer.partials.size();
    Filter lowpass, highpass, bandpass;

    std::vector<float> samples((ToFrames(envelope.Length()) / Block + 1) * Block);
    float gain = 0;
    for (size_t start = 0; start < samples.size(); start += Block) {
        const std::span block(samples.data() + start, Block);
        const float time = static_cast<float>(start + Block) / SampleRate;
        const float progress = time / sweepTime;
        const float level = std::max(Level(envelope, time), 0.0F);
        const float drift = Wander(time * layer.wander.rate, wanderSeed) * layer.wander.depth;

        const float vibrato = PitchRatio(std::sin(Turn * layer.vibrato.rate * time) * layer.vibrato.depth);
        const float hertz = Sweep(layer.pitch, progress) * stroke.pitch * vibrato;
        for (size_t n = 0; n < oscillators.size(); ++n) {
            // As in a struck bell, each higher partial is quieter and dies sooner.
            const size_t partial = n / perPartial;
            const auto order = static_cast<float>(partial);
            oscillators[n].Add(block, hertz, std::pow(level, order * 0.3F) / (1 + order * 0.6F));
        }

        const float filterScale = std::pow(stroke.pitch, layer.track) * std::exp2(drift);
        const auto apply = [&](Filter& filter, const std::vector<float>& points, float Filter::Output::* output) {
            if (points.empty()) return;
            filter.Tune(Sweep(points, progress) * filterScale, layer.q);
            for (float& sample : block) sample = filter.Process(sample).*output;
        };
        apply(lowpass, layer.lowpass, &Filter::Output::low);
        apply(highpass, layer.highpass, &Filter::Output::high);
        apply(bandpass, layer.bandpass, &Filter::Output::band);

        const float tremolo = 1 - layer.tremolo.depth * (1 - std::cos(Turn * layer.tremolo.rate * time)) / 2;
        const float gainStep = (level * tremolo * std::max(1 + drift, 0.0F) - gain) / Block;
        for (float& sample : block) sample *= gain += gainStep;
    }
    return samples;
}

}  // namespace

Stereo RenderTone(const Layer& layer, const Stroke& stroke, uint32_t seed) {
    Stereo tone;
    tone.left = RenderChannel(layer, stroke, seed, seed);
    tone.right = layer.wide ? RenderChannel(layer, stroke, ~seed, seed) : tone.left;
    tone.Normalise();
    Saturate(tone.left, layer.drive);
    Saturate(tone.right, layer.drive);
    return tone;
}

}  // namespace platform::synth
