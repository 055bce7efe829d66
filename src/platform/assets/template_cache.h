#pragma once

#include <string_view>

namespace platform {

/// A template is kept, expanded, from its first use. This frees one that is large and will not be wanted again soon.
/// No instance of it may be alive, and what InspectTemplate gave for it goes too.
void ForgetTemplate(std::string_view path);

}  // namespace platform
