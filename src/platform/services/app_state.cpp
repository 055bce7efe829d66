#include "platform/services/app_state.h"

#include "platform/services/key_value_store.h"

namespace platform {

void AppState::SetInBackground(bool isInBackground) {
    if (std::exchange(_isInBackground, isInBackground) == isInBackground) return;
    if (!isInBackground) return OnForeground.Raise();
    OnBackground.Raise();
    Use<KeyValueStore>().Sync();
}

}  // namespace platform
