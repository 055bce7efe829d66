#pragma once

// How well the bot plays. Steady nerves prove that a level can be won. A person's show how hard it is: he is slower,
// his aim wanders, he often settles for the chest, and he notices the exposure meter late.

#include "platform/core/random.h"

namespace playtest {

using namespace platform;

class Nerves {
public:
    /// A person's draws are seeded from the game's source, so a run repeats with its seed.
    explicit Nerves(bool isPerson);

    /// Each time he gets down behind his cover.
    void Recover();
    /// Each frame, with the game's seconds.
    void Tremble(float seconds);

    /// Seconds in cover before he does anything.
    float reactionTime = 0.3F;
    /// Seconds that his hand rests while he takes in a new target.
    float switchTime = 0;
    /// The share of the error that a frame's drag makes up.
    float gain = 0.45F;
    /// Seconds that he stays up beyond the last safe moment.
    float lateness = 0;
    /// Seconds that he looks through the scope before he trusts it.
    float scopeTime = 0.6F;
    bool aimsAtHead = true;
    /// Where he aims, off the point that he means, as a share of the field of view.
    Vec2 aimError{0};

private:
    bool _isPerson;
    Random _random;
    Vec2 _drift{0};
    float _untilNextDrift = 0;
};

}  // namespace playtest
