#pragma once

#include <cstdint>

#include "platform/core/module.h"

namespace platform {

/// The frame clock, in seconds. Game time follows the time scale and real time does not; both stand still within a
/// frame, so a new scale shows in the next one.
class Time final : public Module {
public:
    static constexpr float DefaultFixedStep = 1.0F / 60;

    static float Delta();
    static float RealDelta();
    static float Now();
    static float RealNow();
    /// For deadlines that must stay exact after hours of play.
    static double PreciseNow();
    static double PreciseRealNow();
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);
    /// Holds game time still whatever the scale, while something outside the game covers it.
    static void SetSuspended(bool isSuspended);
    /// Game seconds for each physics step.
    static float FixedStep();
    static void SetFixedStep(float seconds);
    /// How far game time has gone from the last physics step towards the next, 0 to 1.
    static float FixedBlend();

    /// Begins a frame and returns the number of physics steps that are due in it.
    int Advance(float realSeconds);

private:
    double _now = 0, _realNow = 0, _unstepped = 0;
    float _delta = 0, _realDelta = 0, _scale = 1, _fixedStep = DefaultFixedStep;
    std::int64_t _frame = 0;
    bool _isSuspended = false;
};

}  // namespace platform
