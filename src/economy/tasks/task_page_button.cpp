/*
 * Opens the task page from a button and shows a badge while the task system reports a completed
 * task. The button asks the system when it is created and again on each of the four signals it
 * listens to.
 */
#include "economy/tasks/task_page.h"
#include "economy/tasks/task_system.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/panel_manager.h"

namespace game::tasks {

/// The way to the page on the Mission tab; it is there only while tasks run.
class TaskPageButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Shared("taskSystem", taskSystem);
        fields.Child("taskButtonActionIndicator", taskButtonActionIndicator, "Indicator");
    }

private:
    void OnCreate() override {
        // Checked only here: when tasks are not running, the object is hidden and neither the tap
        // nor the signals are hooked.
        if (!taskSystem->IsEnabled()) return GetObject().SetActive(false);
        Get<Button>()->onClick.Listen(this, [] {
            audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
            ui::PanelManager::Get<TaskPage>()->Show();
        });
        for (Signal<>* change : {&taskSystem->onTaskCompleted, &taskSystem->onRewardClaim,
                                 &taskSystem->onClaimProgressionReward, &taskSystem->onProgressionRewardGranted}) {
            change->Listen(this, &TaskPageButton::RefreshBadge);
        }
        // A task can be complete before the button exists, with no signal to follow.
        RefreshBadge();
    }

    void RefreshBadge() { taskButtonActionIndicator->SetActive(taskSystem->IsCompletedTaskExist()); }

    TaskSystem* taskSystem = nullptr;
    Ref<Object> taskButtonActionIndicator;
};
REGISTER_COMPONENT(TaskPageButton);

}  // namespace game::tasks
