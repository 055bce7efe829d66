#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::synth {

struct Note {
    /// In beats.
    float start = 0;
    float beats = 1;
    /// Above A4, the pitch for which instruments are written.
    float semitones = 0;
    float gain = 1;
};

using Phrases = std::map<std::string, std::string>;

/// Reads notes as docs/audio.md describes them. Throws std::invalid_argument naming the word at fault.
std::vector<Note> ParseScore(std::string_view text, const Phrases& phrases, int beatsPerBar);

}  // namespace platform::synth
