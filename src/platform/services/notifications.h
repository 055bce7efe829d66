#pragma once

#include <string>

#include "platform/core/date_time.h"
#include "platform/core/module.h"

namespace platform {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    DateTime fireTime;
    std::string channel;
};

class Notifications : public Module {
public:
    virtual void RequestPermission() = 0;
    virtual bool IsPermissionPending() const = 0;
    /// Replaces a channel with the same id.
    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual void Schedule(Notification notification) = 0;
    virtual void CancelAll() = 0;
    /// Makes what was asked so far last, before the process goes to the background, where it may die unwarned.
    virtual void Sync() {}
};

}  // namespace platform
