/*
 * Signals each real change between front and background, and saves on leaving the front.
 */
#include "platform/services/app_state.h"

#include "platform/services/key_value_store.h"
#include "platform/services/notifications.h"

namespace platform {

void AppState::SetInBackground(bool isInBackground) {
    if (std::exchange(_isInBackground, isInBackground) == isInBackground) return;
    if (!isInBackground) return OnForeground.Raise();
    OnBackground.Raise();
    // Follows the signal so that what listeners stored is included.
    Use<KeyValueStore>().Sync();
    if (auto* notifications = FindModule<Notifications>()) notifications->Sync();
}

}  // namespace platform
