#pragma once

#include "shell/game.h"

namespace game::notifications {

enum class Notice { FreeMoney, EnergyRestored, FreeCrate };

/// A system with timers that are worth a reminder implements this and joins NotificationSystem's "sources".
class ReminderSource {
public:
    virtual ~ReminderSource() = default;
    /// When its timers of that kind run out; those in the past are ignored.
    virtual std::vector<DateTime> ReminderTimes(Notice notice) const = 0;
};

/// Reminds the player, through the device, of free rewards and refilled energy.
class NotificationSystem final : public DataAsset {
public:
    static constexpr std::string_view ChannelID = "general_notifications";

    void Describe(Fields& fields) override;
    void Check() const override;

    void Init(Component& host);
    void ClearNotifications();
    /// Replaces whatever is scheduled by one notice for each running timer.
    void ScheduleAllNotifications();
    void ScheduleNotification(std::string title, std::string text, DateTime fireTime);

private:
    Routine RequestPermission();
    void Schedule(Notice notice, std::string_view titleKey, std::string_view textKey);

    std::vector<DataAsset*> sources;
};

}  // namespace game::notifications
