#include "platform/services/local/local_services.h"

#include <csignal>

#include "platform/services/local/data_folder.h"
#include "platform/services/local/file_analytics.h"
#include "platform/services/local/file_notifications.h"
#include "platform/services/local/file_remote_config.h"
#include "platform/services/local/local_adverts.h"
#include "platform/services/local/local_dialogs.h"
#include "platform/services/local/rumble_haptics.h"
#include "platform/services/local/sqlite_store.h"

namespace platform {

void InstallLocalServices(const LocalServiceOptions& options) {
    // A write past a limit on the size of files then fails as on a full disk, which the files survive, in place of
    // ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const DataFolder& folder = Install<DataFolder>(options.dataFolder);
    Install<KeyValueStore, SqliteStore>(folder / "save.db");
    const bool isNamed = !options.remoteConfig.empty();
    Install<RemoteConfig, FileRemoteConfig>(isNamed ? options.remoteConfig : folder / "remote_config.json", isNamed);
    Install<Consent, LocalConsent>();
    Install<Analytics, FileAnalytics>(folder / "analytics.jsonl");
    Install<Notifications, FileNotifications>(folder / "notifications.json");
    Install<Adverts, LocalAdverts>();
    Install<Review, LocalReview>();
    Install<Links, LocalLinks>(options.usesDevices);
    Install<Haptics, RumbleHaptics>(options.usesDevices);
}

}  // namespace platform
