/*
 * Ends the process with abort after printing the message to stderr.
 */
#include "platform/core/owner.h"

#include <fmt/format.h>

#include <cstdlib>

namespace platform {

void Fatal(std::string_view message) {
    fmt::print(stderr, "hedgerow: fatal: {}\n", message);
    std::abort();
}

}  // namespace platform
