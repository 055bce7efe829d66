/*
 * Drives rumble through SDL's haptic subsystem: the constructor settles on one device, which Pulse
 * then plays on and the destructor releases.
 */
#include "platform/services/local/rumble_haptics.h"

#include <SDL.h>

namespace platform {

RumbleHaptics::RumbleHaptics(bool looksForDevice) {
    _hasSubsystem = looksForDevice && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    for (int index = 0; _hasSubsystem && !_device && index < SDL_NumHaptics(); ++index) {
        _device = SDL_HapticOpen(index);
        // A device without rumble is closed and forgotten, so the loop goes on to the next index.
        if (_device && SDL_HapticRumbleInit(_device) != 0) SDL_HapticClose(std::exchange(_device, nullptr));
    }
}

RumbleHaptics::~RumbleHaptics() {
    if (_device) SDL_HapticClose(_device);
    // Only a start that succeeded is undone, and only after the device is closed.
    if (_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumbleHaptics::Pulse(HapticPreset preset) {
    if (!_device) return;
    const auto rumble = [this](float strength, Uint32 milliseconds) {
        SDL_HapticRumblePlay(_device, strength, milliseconds);
    };
    switch (preset) {
        case HapticPreset::LightImpact: return rumble(0.25F, 40);
        case HapticPreset::RigidImpact: return rumble(1, 40);
        case HapticPreset::MediumImpact: return rumble(0.55F, 80);
        case HapticPreset::HeavyImpact: return rumble(1, 160);
    }
}

}  // namespace platform
