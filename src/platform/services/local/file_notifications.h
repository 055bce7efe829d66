#pragma once

#include <filesystem>
#include <vector>

#include "platform/services/notifications.h"

namespace platform {

/// Keeps the channels and the schedule in a JSON file. Permission is granted on the frame after it is asked for.
class FileNotifications final : public Notifications {
public:
    explicit FileNotifications(std::filesystem::path file) : _file(std::move(file)) {}

    void RequestPermission() override { _isPermissionPending = true; }
    bool IsPermissionPending() const override { return _isPermissionPending; }
    void RegisterChannel(NotificationChannel channel) override;
    void Schedule(Notification notification) override;
    void CancelAll() override;
    void Run(Phase phase) override;

private:
    void Save() const;

    std::filesystem::path _file;
    std::vector<NotificationChannel> _channels;
    std::vector<Notification> _scheduled;
    bool _isPermissionPending = false;
};

}  // namespace platform
