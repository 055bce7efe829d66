#pragma once

#include <memory>

#include "platform/core/module.h"

namespace platform {

/// A step of the review flow: `co_await Until([step] { return step->isDone; })`.
struct ReviewStep {
    bool isDone = false;
    bool succeeded = false;
};

/// The store's own rating dialog. Steps finish on a later frame.
class Review : public Module {
public:
    virtual std::shared_ptr<const ReviewStep> Request() = 0;
    /// Fails without a successful request. Otherwise it succeeds when the dialog closes, whatever the player chose.
    virtual std::shared_ptr<const ReviewStep> Launch(const ReviewStep* request) = 0;
};

}  // namespace platform
