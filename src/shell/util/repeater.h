#pragma once

#include "shell/game.h"

namespace game::util {

class IRepeater {
public:
    virtual ~IRepeater() = default;
    /// True at most once in `rateSecond` seconds of game time, and at the first call.
    virtual bool Set(float rateSecond) = 0;
};

class Repeater final : public IRepeater {
public:
    bool Set(float rateSecond) override {
        if (Time::PreciseNow() < _targetTime) return false;
        _targetTime = Time::PreciseNow() + rateSecond;
        return true;
    }

private:
    double _targetTime = 0;
};

}  // namespace game::util
