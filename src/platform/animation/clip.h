#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/maths.h"

namespace platform {

enum class Interpolation { Smooth, Linear, Step };

/// The keys of one channel.
struct Track {
    struct Key {
        float time = 0;
        Vec4 value{0};
        Vec4 slope{0};
    };

    /// Readies the keys, which are in order of time, for sampling. `period` is 0 unless the clip loops.
    void Finish(float period);
    Vec4 Sample(float time) const;

    std::size_t channel = 0;
    Interpolation interpolation = Interpolation::Smooth;
    std::vector<Key> keys;
};

struct Clip {
    struct Event {
        float time = 0;
        std::string name;
    };

    /// `phase` counts lengths of the clip since its start.
    float TimeAt(float phase) const;
    /// Adds `weight` times the difference between the clip and `base` to the channels that it keys.
    void Accumulate(float phase, float weight, std::span<const Vec4> base, std::span<Vec4> pose) const;
    /// Appends the events from phase `from` up to, but not including, `to`.
    void CollectEvents(float from, float to, std::vector<std::string_view>& passed) const;

    float length = 1;
    /// Metres that a gait carries him in one cycle; 0 for what is not a gait.
    float stride = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

}  // namespace platform
