#pragma once

#include <string_view>

#include "platform/assets/node.h"

namespace platform {

/// The template or scene in that content file as one plain tree: parameters filled in, placed templates copied in and
/// overrides applied. Throws ContentError.
Json ExpandTemplate(std::string_view file);

}  // namespace platform
