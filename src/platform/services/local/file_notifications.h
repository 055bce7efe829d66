#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/notifications.h"

namespace platform {

/// Keeps the channels and the schedule in a JSON file, which stands for what a device keeps from one run to the next.
/// The file is written at the end of the frame, or at once by Sync, and only when what it holds has changed.
/// Permission is granted on the frame after it is asked for.
class FileNotifications final : public Notifications {
public:
    /// Takes up what the file holds; one that cannot be read counts as empty, and is written at the first change.
    explicit FileNotifications(std::filesystem::path file);

    void RequestPermission() override { _isPermissionPending = true; }
    bool IsPermissionPending() const override { return _isPermissionPending; }
    void RegisterChannel(NotificationChannel channel) override;
    void Schedule(Notification notification) override;
    void CancelAll() override;
    void Sync() override;
    void Run(Phase phase) override;

private:
    bool Load();
    std::string Text() const;

    std::filesystem::path _file;
    std::vector<NotificationChannel> _channels;
    std::vector<Notification> _scheduled;
    bool _isPermissionPending = false;
    bool _isChanged = false;
    /// What the file holds, as Text would write it; empty while that is not known.
    std::string _written;
};

}  // namespace platform
