/*
 * Reads recipes from content and works out the lengths that follow from their settings. The
 * Describe methods bind fields to members and reject given values outside their range; the
 * synthesis code counts on those ranges, for instance to divide by a tempo or take the logarithm
 * of a feedback. Note text is only joined here and is parsed later, when the library links the
 * recipe.
 */
#include "platform/audio/synth/recipe.h"

#include <fmt/format.h>

#include "platform/assets/fields.h"

namespace platform::synth {
namespace {

constexpr float LongestSeconds = 300;
constexpr float ShortestSeconds = 0.0001F;
constexpr float HighestHertz = 20000;
constexpr float WidestSemitones = 48;

template <class T>
void CheckRange(const Node& node, T value, T least, T most) {
    if (value < least || value > most) node.Fail(fmt::format("expected a number from {} to {}", least, most));
}

template <class T>
void AddInRange(Fields& fields, std::string_view name, T& value, std::type_identity_t<T> least,
                std::type_identity_t<T> most) {
    fields.Add(name, value);
    // Only a value that was given is checked. So a default may lie outside the range and keep a
    // meaning of its own, as a length of 0 does, which cannot be written out.
    if (const Node given = fields.Source().Find(name)) CheckRange(given, value, least, most);
}

/// The items of a list, or the one value that stands for such a list.
std::vector<Node> OneOrMany(const Node& node) {
    if (!node) return {};
    return node.IsList() ? node.Items() : std::vector{node};
}

void AddPoints(Fields& fields, std::string_view name, std::vector<float>& points) {
    Node given;
    // Taken as a raw node so that 440 and [440, 220] are both accepted.
    fields.Add(name, given);
    if (!given) return;
    // Given points replace the default ones. Without this, a pitch of 220 would become a sweep
    // from the default 440 to 220.
    points.clear();
    for (const Node& point : OneOrMany(given)) {
        CheckRange(point, points.emplace_back(point.As<float>()), 0.01F, HighestHertz);
    }
    if (points.empty()) given.Fail("expected at least one number");
}

std::string JoinLines(const Node& node) {
    std::string text;
    // The space keeps the last word of one line apart from the first of the next: "C4 D4" and "E4"
    // give "C4 D4 E4 ". The score reader skips the empty word that a doubled space makes.
    for (const Node& line : OneOrMany(node)) text += line.AsString() + ' ';
    return text;
}

}  // namespace

void Read(const Node& node, Modulation& modulation) {
    const Vec2 pair = node.As<Vec2>();
    CheckRange(node, pair.x, 0.0F, 1000.0F);
    CheckRange(node, pair.y, 0.0F, WidestSemitones);
    modulation = {.rate = pair.x, .depth = pair.y};
}

void Repeat::Describe(Fields& fields) {
    AddInRange(fields, "count", count, 1, 1000);
    AddInRange(fields, "every", every, 0, LongestSeconds);
    AddInRange(fields, "jitter", jitter, 0, LongestSeconds);
    AddInRange(fields, "fade", fade, 0, 1);
    AddInRange(fields, "step", step, -12, 12);
    AddInRange(fields, "scatter", scatter, 0, 1);
}

void Echo::Describe(Fields& fields) {
    AddInRange(fields, "delay", delay, 0.001F, 2);
    // Must stay above 0 and below 1: Tail divides by its logarithm, which is 0 at 1, and from
    // there on the echoes would not die away.
    AddInRange(fields, "feedback", feedback, 0.01F, 0.9F);
    AddInRange(fields, "lowpass", lowpass, 20, HighestHertz);
    AddInRange(fields, "mix", mix, 0, 2);
}

float Echo::Tail() const {
    // Counts the passes until feedback has worn an echo down to Silence, plus the delay before the
    // first one. A delay of 0.2 and a feedback of 0.3 give 0.2 * (1 + 5.74), about 1.35 seconds.
    return mix > 0 ? delay * (1 + std::log(Silence) / std::log(feedback)) : 0;
}

void Reverb::Describe(Fields& fields) {
    AddInRange(fields, "time", time, 0.05F, 10);
    AddInRange(fields, "lowpass", lowpass, 20, HighestHertz);
    AddInRange(fields, "mix", mix, 0, 2);
}

void Layer::Describe(Fields& fields) {
    fields.Add("use", use);
    AddInRange(fields, "at", at, 0, LongestSeconds);
    AddInRange(fields, "gain", gain, 0, 10);
    AddInRange(fields, "pan", pan, -1, 1);
    AddInRange(fields, "transpose", transpose, -WidestSemitones, WidestSemitones);
    AddInRange(fields, "stretch", stretch, 0.05F, 20);
    fields.Add("repeat", repeat);
    Node lines;
    fields.Add("notes", lines);
    notes = JoinLines(lines);
    AddInRange(fields, "legato", legato, 0, 2);
    // Leaving out the rest makes them unknown fields, where they would otherwise be ignored in silence.
    if (!use.empty()) return;

    fields.Add("wave", wave);
    AddPoints(fields, "pitch", pitch);
    AddPoints(fields, "partials", partials);
    AddInRange(fields, "sweep", sweep, ShortestSeconds, LongestSeconds);
    AddInRange(fields, "unison", unison, 0, 100);
    fields.Add("vibrato", vibrato);
    fields.Add("tremolo", tremolo);
    fields.Add("wander", wander);
    AddPoints(fields, "lowpass", lowpass);
    AddPoints(fields, "highpass", highpass);
    AddPoints(fields, "bandpass", bandpass);
    AddInRange(fields, "q", q, 0.1F, 50);
    AddInRange(fields, "track", track, 0, 1);
    AddInRange(fields, "drive", drive, 0, 50);
    AddInRange(fields, "attack", attack, ShortestSeconds, LongestSeconds);
    AddInRange(fields, "hold", hold, 0, LongestSeconds);
    AddInRange(fields, "decay", decay, ShortestSeconds, LongestSeconds);
    fields.Add("sustain", sustain);
    fields.Add("steady", steady);
    fields.Add("wide", wide);
}

// Turns a layer's times into those of one stroke. The stretch scales attack, hold and decay but
// not the held time, which Schedule has already worked out in seconds.
Envelope Layer::EnvelopeFor(const Stroke& stroke) const {
    const float rise = attack * stroke.stretch;
    // A note shorter than its attack leaves nothing to hold, and the attack still runs in full.
    const float restOfNote = std::max(stroke.held - rise, 0.0F);
    // The held time is the loop's length here, so the layer overruns it by one attack. A loop of
    // 10 seconds with an attack of 1 gives 1 + 9 + 1 = 11, and WrapAround lays the last second
    // over the first.
    if (steady) return {rise, restOfNote, rise, true, IsTonal(wave)};
    // With an attack of 0.1, no hold and a sustained note of 0.5, the layer holds for 0.4 and
    // starts to decay just as the note ends.
    return {rise, hold * stroke.stretch + (sustain ? restOfNote : 0), decay * stroke.stretch};
}

void Recipe::Describe(Fields& fields) {
    AddInRange(fields, "volume", volume, 0, 1);
    fields.Add("loop", loop);
    AddInRange(fields, "variants", variants, 1, 16);
    AddInRange(fields, "variation", variation, 0, 12);
    AddInRange(fields, "length", length, 0.01F, LongestSeconds);
    AddInRange(fields, "tempo", tempo, 20, 400);
    AddInRange(fields, "beatsPerBar", beatsPerBar, 1, 16);
    std::map<std::string, Node> phraseLines;
    fields.Add("phrases", phraseLines);
    for (const auto& [name, lines] : phraseLines) phrases[name] = JoinLines(lines);
    fields.Require("layers", layers);
    AddInRange(fields, "drive", drive, 0, 50);
    fields.Add("echo", echo);
    fields.Add("reverb", reverb);

    if (layers.empty()) fields.Source().Fail("expected at least one layer");
    // The length is where WrapAround folds the tail back to the beginning, so it cannot be left to
    // the tails themselves.
    if (loop && length == 0) fields.Source().Fail("a loop needs a \"length\"");
    if (!loop && std::ranges::any_of(layers, &Layer::steady)) fields.Source().Fail("only a loop has steady layers");
}

}  // namespace platform::synth
