#pragma once

#include <filesystem>

namespace platform {

struct LocalServiceOptions {
    std::filesystem::path dataFolder;
    /// Empty: "remote_config.json" in the data folder, which need not exist.
    std::filesystem::path remoteConfig;
    /// Whether anything outside the data folder may be touched: the browser and rumble devices.
    bool usesDevices = false;
};

/// Gives the current world every service in its desktop form. Throws std::runtime_error, with a message for the
/// player, when the data folder is in use or cannot be read.
void InstallLocalServices(const LocalServiceOptions& options);

}  // namespace platform
