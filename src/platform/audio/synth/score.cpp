/*
 * Parses the text notation for scores into a flat list of notes. Words are read from left to
 * right, and a running time and note length carry over from word to word, also into and out of
 * phrases, which are read recursively as if written out in place. The first word that makes no
 * sense ends the reading with an exception.
 */
#include "platform/audio/synth/score.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace platform::synth {
namespace {

constexpr float AccentGain = 1.45F;
constexpr float GhostGain = 0.5F;
constexpr int DeepestPhrase = 8;
// Lengths such as 1/3 do not add up exactly, so a bar line accepts a small error.
constexpr double BarTolerance = 1e-3;

/// Cuts off and returns what stands before the separator.
std::string_view Take(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the minimum keeps the cut from running
    // past the end. Taking ':' from "C4:1/2" returns "C4" and leaves "1/2".
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

class ScoreReader {
public:
    ScoreReader(const Phrases& phrases, int beatsPerBar) : _phrases(phrases), _beatsPerBar(beatsPerBar) {}

    void Read(std::string_view text, int depth = 0) {
        while (!text.empty()) {
            _word = Take(text, ' ');
            if (_word.empty()) continue;
            if (_word == "|") {
                // The remainder is taken to the nearest bar, so a time just short of a bar line
                // gives a small negative number rather than almost a whole bar.
                if (std::abs(std::remainder(_time, _beatsPerBar)) > BarTolerance) Fail("a whole bar before it");
                continue;
            }
            std::string_view rest = _word;
            const std::string_view body = Take(rest, '*');
            const double count = rest.empty() ? 1 : Number(rest);
            // The body points into the text rather than at _word, which reading a phrase
            // overwrites, so it can be repeated: "C4*3" plays three notes.
            for (int n = 0; n < count; ++n) body.starts_with('$') ? ReadPhrase(body.substr(1), depth) : ReadChord(body);
        }
    }

    std::vector<Note> notes;

private:
    void ReadPhrase(std::string_view name, int depth) {
        const auto phrase = _phrases.find(std::string(name));
        if (phrase == _phrases.end()) Fail("the name of a phrase");
        // The text itself has depth 0 and phrases may nest eight deep. A phrase that contains
        // itself runs into this limit instead of exhausting the stack.
        if (depth == DeepestPhrase) Fail("a phrase that does not contain itself");
        Read(phrase->second, depth + 1);
    }

    void ReadChord(std::string_view word) {
        const float gain = word.starts_with('!') ? AccentGain : word.starts_with('?') ? GhostGain : 1;
        if (gain != 1) word.remove_prefix(1);
        std::string_view pitches = Take(word, ':');
        if (!word.empty()) {
            _beats = Number(Take(word, '/'));
            // "C4:3/4" lasts 0.75 beats. A word without a length keeps the last one given.
            if (!word.empty()) _beats /= Number(word);
        }
        if (pitches != "-") {
            // The body runs at least once, so a word without a pitch, such as ":2", reaches Pitch
            // and is rejected there. The notes of "C4+E4" share one start.
            do {
                notes.push_back(
                    {static_cast<float>(_time), static_cast<float>(_beats), Pitch(Take(pitches, '+')), gain});
            } while (!pitches.empty());
        }
        _time += _beats;
    }

    float Pitch(std::string_view name) const {
        if (name == "x") return 0;
        // A letter's position is its distance from C in semitones. F#3 gives 3 * 12 + 5 + 1 - 57 =
        // -15.
        constexpr std::string_view Scale = "C.D.EF.G.A.B";
        constexpr int A4 = 4 * 12 + 9;
        const bool isPlain = name.size() == 2;
        const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
        // The length is tested first, because an empty name has no first or last character to look
        // at.
        if ((!isPlain && accidental == 0) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8') {
            Fail("a note such as C4, F#3 or Bb5");
        }
        return static_cast<float>((name.back() - '0') * 12 + static_cast<int>(Scale.find(name[0])) + accidental - A4);
    }

    double Number(std::string_view text) const {
        double value = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value, std::chars_format::fixed);
        // Text left over, as in "2x", is an error too. The negated comparison also catches NaN,
        // which from_chars can return.
        if (error != std::errc() || end != text.end() || !(value > 0) || std::isinf(value)) Fail("a number above 0");
        return value;
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        throw std::invalid_argument(fmt::format("\"{}\" at beat {:g}: expected {}", _word, _time, expected));
    }

    const Phrases& _phrases;
    int _beatsPerBar;
    std::string_view _word;
    double _time = 0;
    double _beats = 1;
};

}  // namespace

std::vector<Note> ParseScore(std::string_view text, const Phrases& phrases, int beatsPerBar) {
    ScoreReader reader(phrases, beatsPerBar);
    reader.Read(text);
    return std::move(reader.notes);
}

}  // namespace platform::synth
