/*
 * Queues messages and shows them as banners one after another. AddQueue appends, and starts the
 * routine when the queue was empty; the routine shows the front message, waits until its banner is
 * gone, and ends when the queue is empty.
 */
#include "economy/tasks/task_notification_manager.h"

#include "platform/ui/ui.h"

namespace game::tasks {

/// One banner. It destroys itself, also when its animation is cut off.
class TaskNotificationItem final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Child("messageLabel", messageLabel);
        fields.Child("lineImage", lineImage);
    }

    void Init(std::string message) {
        constexpr float StartScale = 2, StepDuration = 0.2F, LineDelay = 0.5F, StayDuration = 1;
        lineImage->fillAmount = 0;
        messageLabel->SetText(std::move(message));
        GetObject().SetLocalScale(StartScale);
        // Runs about 2.1 seconds in all: 0.2 + 0.5 + 0.2 + 1 + 0.2. The destruction in OnKill is
        // what lets the waiting routine go on.
        Sequence(this)
            .Append(TweenScale(this, GetObject(), 1, StepDuration).SetEase(Ease::OutBack))
            .AppendInterval(LineDelay)
            .Append(TweenFill(this, *lineImage, 1, StepDuration))
            .AppendInterval(StayDuration)
            .Append(TweenFade(this, *Get<CanvasGroup>(), 0, StepDuration))
            .OnKill([this] { GetObject().Destroy(); });
    }

private:
    Ref<Text> messageLabel;
    Ref<Image> lineImage;
};
REGISTER_COMPONENT(TaskNotificationItem);
REGISTER_COMPONENT(TaskNotificationManager);

void TaskNotificationManager::Describe(Fields& fields) {
    fields.Require("itemTemplate", itemTemplate);
    fields.Child("parent", parent, ".");
}

void TaskNotificationManager::OnCreate() {
    if (Instance()) return GetObject().Destroy();
    BecomeInstance();
}

void TaskNotificationManager::AddQueue(std::string taskInfo) {
    TaskNotificationManager* manager = Instance();
    if (!manager) return;
    manager->_queue.push_back(std::move(taskInfo));
    // The message on the screen stays queued, so a size of 1 means that no routine is running; a
    // second message only waits its turn.
    if (manager->_queue.size() == 1) manager->StartRoutine(manager->ShowNotifications());
}

Routine TaskNotificationManager::ShowNotifications() {
    constexpr float Gap = 0.5F;
    for (;;) {
        const Ref<TaskNotificationItem> banner = Instantiate<TaskNotificationItem>(itemTemplate, parent);
        banner->Init(_queue.front());
        co_await Until([banner] { return !banner; });
        // Popped only now, since removing it earlier would let AddQueue start a second routine
        // beside this one.
        _queue.pop_front();
        if (_queue.empty()) co_return;
        co_await Seconds(Gap);
    }
}

}  // namespace game::tasks
