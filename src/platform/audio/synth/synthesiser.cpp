/*
 * Renders a recipe into a stereo clip. Schedule lays out when and how a layer sounds, and Render
 * mixes those events, calling itself for layers that use another recipe, before it applies drive,
 * echo and reverberation. Length walks the same schedule without chance to find when the last
 * event ends. Synthesise picks a variant's pitch and seed, then cuts or folds the result to its
 * duration.
 */
#include "platform/audio/synth/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio/synth/effects.h"
#include "platform/audio/synth/tone.h"

namespace platform::synth {
namespace {

/// Leaves room for the overshoot of resampling.
constexpr float ClipPeak = 0.9F;
constexpr float EndFadeSeconds = 0.03F;
/// How far a full `scatter` throws a repeat.
constexpr float ScatterSemitones = 7;
constexpr float ScatterGain = 0.7F;

/// One stroke with its place in the recipe.
struct Event {
    float start = 0;
    Stroke stroke;
    float gain = 1;
    float pan = 0;
};

/// Without a random source, every event lies as late as it can.
std::vector<Event> Schedule(const Recipe& recipe, const Layer& layer, Stroke stroke, Noise* random) {
    const auto draw = [random] { return random ? random->Next() : 1.0F; };
    // Taken before the layer's own stretch is applied: that one lengthens the sounds but does not
    // move their starts.
    const float timeScale = stroke.stretch;
    stroke.pitch *= PitchRatio(layer.transpose);
    stroke.stretch *= layer.stretch;
    if (layer.steady) stroke.held = recipe.length;

    std::vector<Event> events;
    const Repeat& repeat = layer.repeat;
    for (int index = 0; index < repeat.count; ++index) {
        const auto n = static_cast<float>(index);
        // This and the next three statements each draw one random number, even where jitter or
        // scatter is 0. Adding, dropping or reordering a draw changes the sound of recipes that
        // depend on chance.
        Event event{(layer.at + n * repeat.every + std::abs(draw()) * repeat.jitter) * timeScale, stroke};
        event.stroke.pitch *= PitchRatio(n * repeat.step + draw() * repeat.scatter * ScatterSemitones);
        // With a fade of 0.5 the third repeat has a quarter of the gain. A fade of 0 still leaves
        // the first one, as 0 to the power 0 is 1.
        event.gain = layer.gain * std::pow(repeat.fade, n) * (1 - std::abs(draw()) * repeat.scatter * ScatterGain);
        event.pan = std::clamp(layer.pan + draw() * repeat.scatter, -1.0F, 1.0F);
        if (layer.score.empty()) events.push_back(event);

        // At a tempo of 120 a beat lasts 0.5 seconds, so a note of two beats with a legato of 0.9
        // is held for 0.9 seconds.
        const float beat = 60 / recipe.tempo * timeScale;
        for (const Note& note : layer.score) {
            Event& played = events.emplace_back(event);
            played.start += note.start * beat;
            played.stroke.pitch *= PitchRatio(note.semitones);
            played.stroke.held = note.beats * beat * layer.legato;
            played.gain *= note.gain;
        }
    }
    return events;
}

float Length(const Recipe& recipe, const Stroke& stroke) {
    float end = 0;
    for (const Layer& layer : recipe.layers) {
        for (const Event& event : Schedule(recipe, layer, stroke, nullptr)) {
            const float length =
                layer.used ? Length(*layer.used, event.stroke) : layer.EnvelopeFor(event.stroke).Length();
            end = std::max(end, event.start + length);
        }
    }
    return end + std::max(recipe.echo.Tail(), recipe.reverb.Tail());
}

Stereo Render(const Recipe& recipe, const Stroke& stroke, uint32_t seed) {
    Noise random(seed);
    Stereo mix;
    for (const Layer& layer : recipe.layers) {
        // A score plays the same few notes over and over.
        std::map<Stroke, Stereo> rendered;
        for (const Event& event : Schedule(recipe, layer, stroke, &random)) {
            // Repeats without a score are rendered afresh, each with a new seed, so that noise
            // does not come out identical every time. In a score, equal strokes share one
            // rendering.
            if (layer.score.empty()) rendered.clear();
            auto [entry, isNew] = rendered.try_emplace(event.stroke);
            if (isNew) {
                entry->second = layer.used ? Render(*layer.used, event.stroke, random.NextSeed())
                                           : RenderTone(layer, event.stroke, random.NextSeed());
            }
            mix.Mix(entry->second, ToFrames(event.start), event.gain, event.pan);
        }
    }
    if (recipe.drive > 0) {
        // Saturate expects a peak of 1, while the sum of the layers can have any level.
        mix.Normalise();
        Saturate(mix.left, recipe.drive);
        Saturate(mix.right, recipe.drive);
    }
    AddEcho(mix, recipe.echo);
    AddReverb(mix, recipe.reverb);
    // A used recipe thus arrives at a peak of 1 whatever its inner gains, and the gain of the
    // layer using it sets its level.
    mix.Normalise();
    return mix;
}

void FadeOutEnd(Stereo& clip) {
    // At most a quarter of the clip, so that a very short one is not mostly fade: 2000 frames fade
    // over 500.
    const size_t frames = std::min(ToFrames(EndFadeSeconds), clip.Frames() / 4);
    for (size_t i = 0; i < frames; ++i) {
        // The index counts back from the end, so the last sample gets a gain of 0 and the clip
        // stops without a click.
        const float gain = static_cast<float>(i) / static_cast<float>(frames);
        clip.left[clip.Frames() - 1 - i] *= gain;
        clip.right[clip.Frames() - 1 - i] *= gain;
    }
}

}  // namespace

float Duration(const Recipe& recipe) {
    return recipe.length > 0 ? recipe.length : Length(recipe, {});
}

Stereo Synthesise(const Recipe& recipe, int variant) {
    // The variants' pitches are spread evenly, so that no two are alike by chance.
    const float spread = recipe.variants > 1 ? 2.0F * static_cast<float>(variant) / (recipe.variants - 1.0F) - 1 : 0;
    Stereo clip = Render(recipe, {.pitch = PitchRatio(spread * recipe.variation)}, variant + 1);
    RemoveRumble(clip);
    // At least one frame, because WrapAround takes a remainder by this number.
    const size_t frames = std::max<size_t>(ToFrames(Duration(recipe)), 1);
    if (recipe.loop) {
        clip.WrapAround(frames);
    } else {
        clip.Resize(frames);
        FadeOutEnd(clip);
    }
    // Comes last, because folding the tail over the beginning can raise the peak.
    clip.Normalise(ClipPeak);
    return clip;
}

}  // namespace platform::synth
