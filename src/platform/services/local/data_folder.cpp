#include "platform/services/local/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
    std::error_code creation;
    std::filesystem::create_directories(_path, creation);

    // The folder itself carries the lock: that works when it is read-only, and a killed game leaves nothing behind.
    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) {
        const std::string reason = creation ? creation.message() : std::strerror(errno);
        throw std::runtime_error(fmt::format("cannot open the data folder {}: {}", _path.string(), reason));
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw std::runtime_error(
            fmt::format("another copy of the game is already running on the data folder {}", _path.string()));
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

std::filesystem::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "hedgerow";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/hedgerow";
    // A relative one is to be ignored, which a player who set it would not guess.
    if (dataHome && *dataHome) {
        throw std::runtime_error(fmt::format(
            "XDG_DATA_HOME ({}) is not an absolute path and HOME is not set: name a data folder with --data",
            dataHome));
    }
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a data folder with --data");
}

}  // namespace platform
