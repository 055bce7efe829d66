#pragma once

#include "platform/core/module.h"
#include "platform/core/signal.h"

namespace platform {

/// Whether the game is in front. No frame runs in the background, and the process may die there without warning.
/// Quitting destroys every object and then syncs the store, so a save in OnDestroy is kept.
class AppState final : public Module {
public:
    bool IsInBackground() const { return _isInBackground; }
    /// What the listeners of OnBackground flush is on the disk when this returns.
    void SetInBackground(bool isInBackground);

    Signal<> OnBackground;
    Signal<> OnForeground;

private:
    bool _isInBackground = false;
};

}  // namespace platform
