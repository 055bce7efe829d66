/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "platform/services/local/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace platform {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the chosen name over the six X's, hence the mutable string.
    std::string pattern = std::filesystem::temp_directory_path() / "hedgerow-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform
