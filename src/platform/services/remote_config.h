#pragma once

#include <string>
#include <string_view>

#include "platform/core/module.h"
#include "platform/core/variable.h"

namespace platform {

/// Values that can be tuned from outside while the game runs. Each getter gives the same variable for a key every
/// time, alive as long as the world. It holds the default of the first call until a value of its type is delivered.
class RemoteConfig : public Module {
public:
    virtual bool IsReady() const = 0;

    virtual Variable<int>& Int(std::string_view key, int fallback) = 0;
    virtual Variable<bool>& Bool(std::string_view key, bool fallback) = 0;
    virtual Variable<double>& Double(std::string_view key, double fallback) = 0;
    virtual Variable<std::string>& String(std::string_view key, std::string_view fallback) = 0;

    /// Raised once, after the variables have taken their values; never if it was ready from the start.
    Signal<> OnReady;
};

}  // namespace platform
