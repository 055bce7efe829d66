#pragma once

#include <string>
#include <string_view>

#include "platform/core/module.h"

namespace platform {

/// Saved texts and integers by key. A write is seen by every later read at once, but only outlives the process once
/// it has been flushed.
class KeyValueStore : public Module {
public:
    virtual bool Has(std::string_view key) const = 0;
    /// The fallback stands in for an absent key and for a value of the other type.
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;

    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void Delete(std::string_view key) = 0;

    /// Asks for everything written to be saved. All the flushes of one frame become one transaction at its end.
    virtual void Flush() = 0;
    /// Carries out the flushes asked for now, and waits until the disk has them: for going to the background.
    virtual void Sync() = 0;
};

}  // namespace platform
