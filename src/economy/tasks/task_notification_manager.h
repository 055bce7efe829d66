#pragma once

#include <deque>

#include "shell/game.h"

namespace game::tasks {

/// Announces completed goals, one banner at a time.
class TaskNotificationManager final : public Component, public Singleton<TaskNotificationManager> {
public:
    /// `taskInfo` is already translated. Without a manager it is dropped.
    static void AddQueue(std::string taskInfo);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    Routine ShowNotifications();

    TemplatePath itemTemplate;
    Ref<Object> parent;

    /// The first is on the screen.
    std::deque<std::string> _queue;
};

}  // namespace game::tasks
