#pragma once

#include "platform/scene/component.h"

namespace platform {

/// Null when no type of that name is registered.
std::unique_ptr<Component> MakeComponent(std::string_view type);

}  // namespace platform
