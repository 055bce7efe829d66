#pragma once

#include <filesystem>

#include "platform/core/module.h"

namespace platform {

/// The folder that holds a player's files, locked against a second copy of the game for as long as this lives.
class DataFolder final : public Module {
public:
    /// Creates the folder if need be. Throws std::runtime_error when it cannot be opened or is in use.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder() override;

    /// $XDG_DATA_HOME/hedgerow, or the same below ~/.local/share.
    static std::filesystem::path DefaultPath();

    std::filesystem::path operator/(const char* file) const { return _path / file; }

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace platform
