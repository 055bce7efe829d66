#pragma once

#include "platform/services/haptics.h"

struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier): the name is SDL's

namespace platform {

/// Rumbles the first device that can. Without one it does nothing.
class RumbleHaptics final : public Haptics {
public:
    explicit RumbleHaptics(bool looksForDevice);
    ~RumbleHaptics() override;

private:
    void Pulse(HapticPreset preset) override;

    _SDL_Haptic* _device = nullptr;
    bool _hasSubsystem = false;
};

}  // namespace platform
