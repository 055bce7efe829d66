/*
 * Schedules reminders twice from a sample source of times and compares the titles that remain
 * listed. The listing service and both content entries have to be in place before the reminders
 * asset is first asked for.
 */
#include "platform/services/notifications.h"
#include "shell/notifications/notification_system.h"
#include "tests/support/world_test.h"

namespace game::notifications {

namespace {

struct ListedNotifications final : Notifications {
    void RequestPermission() override {}
    bool IsPermissionPending() const override { return false; }
    void RegisterChannel(NotificationChannel) override {}
    // Titles add up until CancelAll empties the list, so scheduling twice without cancelling would
    // leave six instead of three.
    void Schedule(Notification notification) override { titles.push_back(notification.title); }
    void CancelAll() override { titles.clear(); }
    std::vector<std::string> titles;
};

struct SampleTimers final : DataAsset, ReminderSource {
    std::vector<DateTime> ReminderTimes(Notice notice) const override {
        const DateTime now = WallClock::Now();
        // The crate gives two notices: the time an hour ago is dropped, the other two are still
        // ahead.
        if (notice == Notice::FreeCrate) return {now.AddHours(1), now.AddHours(-1), now.AddHours(2)};
        // Free money is due in five minutes and gives one notice. The other kinds are due right
        // now, which no longer counts as running.
        return {notice == Notice::FreeMoney ? now.AddMinutes(5) : now};
    }
};
// Makes the type known by name, so that the JSON of "data/timers" can create it.
REGISTER_ASSET(SampleTimers);

using NotificationTest = WorldTest;

TEST_F(NotificationTest, EachRunningTimerGetsOneNoticeHoweverOftenItIsScheduled) {
    const auto& service = Install<Notifications, ListedNotifications>();
    Use<Content>().Provide("data/timers", R"({"type": "SampleTimers"})");
    Use<Content>().Provide("data/reminders", R"({"type": "NotificationSystem", "sources": ["timers"]})");
    Asset<NotificationSystem>("reminders").ScheduleAllNotifications();
    Asset<NotificationSystem>("reminders").ScheduleAllNotifications();
    EXPECT_THAT(service.titles, testing::ElementsAre("Pay day!", "Supply drop!", "Supply drop!"));
}

}  // namespace

}  // namespace game::notifications
