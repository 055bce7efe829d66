#pragma once

#include "shell/game.h"

namespace game::level_flow {

/// The only way to change the time scale. While the pause holds the lock, every other request is ignored.
class TimeManager final : public Module {
public:
    static constexpr float DefaultTimeScale = 1;
    static constexpr float DefaultFixedDeltaTime = Time::DefaultFixedStep;

    static void SetTimeScale(float scale);
    static void SetTimeScale(float scale, float fixedDeltaTime);
    /// Takes the lock, unless it is taken.
    static void SetConstTimeScale(float scale);
    /// Back to the defaults. It leaves the lock alone, so an effect that ends behind the pause page resumes nothing.
    static void ResetTime();
    static bool IsLocked();

private:
    friend class GameManager;
    static void ReleaseAndResetTime();

    bool _isTimeScaleFixed = false;
};

}  // namespace game::level_flow
