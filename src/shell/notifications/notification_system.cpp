/*
 * Rebuilds the device's scheduled notifications from the timers that the reminder sources report.
 * Init clears whatever is scheduled and starts the permission routine, which then registers the
 * channel that each notice names. ScheduleAllNotifications clears again and asks every source for
 * each kind of notice.
 */
#include "shell/notifications/notification_system.h"

#include "platform/services/localization.h"
#include "platform/services/notifications.h"

namespace game::notifications {

REGISTER_ASSET(NotificationSystem);

void NotificationSystem::Describe(Fields& fields) {
    fields.Add("sources", sources);
}

void NotificationSystem::Check() const {
    for (const DataAsset* source : sources) {
        // A null entry fails here too, since dynamic_cast of a null pointer gives null. Schedule
        // relies on this and dereferences without asking.
        if (!dynamic_cast<const ReminderSource*>(source))
            throw ContentError(Path() + ": expected only reminder sources");
    }
}

void NotificationSystem::Init(Component& host) {
    ClearNotifications();
    host.StartRoutine(RequestPermission());
}

Routine NotificationSystem::RequestPermission() {
    Use<Notifications>().RequestPermission();
    // Resumes once the request is no longer pending, whatever the answer was, so the channel is
    // registered even after a refusal.
    co_await While([] { return Use<Notifications>().IsPermissionPending(); });
    Use<Notifications>().RegisterChannel({std::string(ChannelID), "General Notifications", "General notifications"});
}

void NotificationSystem::ClearNotifications() {
    Use<Notifications>().CancelAll();
}

void NotificationSystem::ScheduleAllNotifications() {
    ClearNotifications();
    Schedule(Notice::FreeMoney, TEXT_KEY("free_money_title"), TEXT_KEY("free_money_description"));
    Schedule(Notice::EnergyRestored, TEXT_KEY("energy_restored_title"), TEXT_KEY("energy_restored_description"));
    Schedule(Notice::FreeCrate, TEXT_KEY("free_crate_title"), TEXT_KEY("free_crate_description"));
}

void NotificationSystem::Schedule(Notice notice, std::string_view titleKey, std::string_view textKey) {
    for (const DataAsset* source : sources) {
        for (const DateTime time : dynamic_cast<const ReminderSource&>(*source).ReminderTimes(notice)) {
            // A time equal to now is dropped as well.
            if (time > WallClock::Now()) ScheduleNotification(Translate(titleKey), Translate(textKey), time);
        }
    }
}

void NotificationSystem::ScheduleNotification(std::string title, std::string text, DateTime fireTime) {
    Use<Notifications>().Schedule({std::move(title), std::move(text), fireTime, std::string(ChannelID)});
}

}  // namespace game::notifications
