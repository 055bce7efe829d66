/*
 * Play drops the request while haptics are disabled, so an implementation of Pulse need not look
 * at the setting itself.
 */
#pragma once

#include "platform/core/module.h"

namespace platform {

enum class HapticPreset { LightImpact, RigidImpact, MediumImpact, HeavyImpact };

class Haptics : public Module {
public:
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    void Play(HapticPreset preset) {
        if (_isEnabled) Pulse(preset);
    }

private:
    virtual void Pulse(HapticPreset preset) = 0;

    bool _isEnabled = true;
};

}  // namespace platform
