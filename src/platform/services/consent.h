#pragma once

#include "platform/core/module.h"

namespace platform {

class Consent : public Module {
public:
    virtual bool IsInConsentRegion() const = 0;
    virtual void ShowSettings() = 0;
    /// True until the player declines; the choice is saved.
    virtual bool AllowsAnalytics() const = 0;
};

}  // namespace platform
