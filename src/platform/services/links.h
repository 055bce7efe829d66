#pragma once

#include <string_view>

#include "platform/core/module.h"

namespace platform {

class Links : public Module {
public:
    /// Hands a web address to the browser. For anything else, such as an address that was never configured, the
    /// player is told that there is no such page.
    virtual void Open(std::string_view address) = 0;
};

}  // namespace platform
