#pragma once

#include <vector>

namespace platform {

/// A value over time that holds its first and last key outside them. Authored as a list of keys: `[t, value]` is
/// joined by straight lines, `[t, value, slope]` and `[t, value, slopeIn, slopeOut]` by cubic ones.
struct Curve {
    struct Key {
        float time = 0, value = 0, slopeIn = 0, slopeOut = 0;
    };
    std::vector<Key> keys;

    /// 0 without keys.
    float Evaluate(float time) const;
};

}  // namespace platform
