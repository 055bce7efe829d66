/*
 * Binds a row to one goal and redraws it when the goal changes. Init stores the claim callback and
 * hooks the listeners, after which UpdateData switches between the open and the complete look.
 * Both claim buttons end in the same callback, the plain one at once and the double one after a
 * rewarded video. Hide stops the video button's check, and the next UpdateData of a complete row
 * starts it again.
 */
#include "economy/tasks/goal_row.h"

#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/audio/sound_manager.h"

namespace game::tasks {

void GoalRow::Describe(Fields& fields) {
    fields.Shared("adsSystem", adsSystem);
    fields.Shared("languageChanged", languageChanged);
    fields.Child("botImage", botImage, ".");
    fields.Child("icon", icon);
    fields.Child("infoText", infoText);
    fields.Child("progressBar", progressBar);
    fields.Child("progressText", progressText, "ProgressBar/Label");
    fields.Child("expAmount", expAmount, "Exp/Label");
    fields.Child("buttons", buttons);
    fields.Child("collectButton", collectButton, "ClaimButton");
    fields.Child("doubleCollectButton", doubleCollectButton, "DoubleButton");
    fields.Add("completedColor", completedColor);
    fields.Add("defaultWhiteColor", defaultWhiteColor);
    fields.Add("openHeight", openHeight);
    fields.Add("completeHeight", completeHeight);
}

void GoalRow::Init(Goal& shown, Claim onClaimed) {
    Data = &shown;
    _onClaimed = std::move(onClaimed);
    shown.OnChanged.Listen(this, &GoalRow::UpdateData);
    languageChanged->Listen(this, &GoalRow::SetInfo);

    // A goal without a model has no experience amount to show, so that part of the row is hidden
    // and ShowModel is skipped.
    expAmount->GetObject().Parent()->SetActive(shown.Model != nullptr);
    if (shown.Model) ShowModel(*shown.Model);

    collectButton->onClick.Listen(this, [this] {
        audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
        _onClaimed(this, false);
    });
    doubleCollectButton->Init({this, &GoalRow::OnDoubleCollectClicked}, "task_double_reward");
    SetInfo();
    UpdateData();
}

// Init calls it only when there is a model. An override has to call this one too, or the
// experience and the icon are not filled in.
void GoalRow::ShowModel(const GoalModel& model) {
    expAmount->SetText(std::to_string(model.expAmount));
    icon->sprite = model.icon;
}

void GoalRow::SetInfo() {
    // The language can change after the goal has gone, while the row still exists.
    if (Data) infoText->SetText(Data->Description());
}

void GoalRow::UpdateData() {
    if (!Data) return;
    const bool isComplete = Data->IsComplete();
    progressBar->SetValue(Data->Progress());
    botImage->color = isComplete ? completedColor : defaultWhiteColor;
    buttons->SetActive(isComplete);
    // With the default heights, a goal at 3 of 10 reads "3/10" at 240; once complete, the row
    // grows to 410 and the label becomes a translated text.
    Rect::Of(GetObject()).SetHeight(isComplete ? completeHeight : openHeight);
    if (isComplete) {
        doubleCollectButton->StartCheck();
        progressText->SetKey(TEXT_KEY("completed"));
    } else {
        progressText->SetText(FormatText("{0}/{1}", Data->Data.currentValue, Data->Data.targetValue));
    }
}

void GoalRow::Hide() {
    doubleCollectButton->StopCheck();
}

void GoalRow::OnDoubleCollectClicked() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    // The tap stopped the button's check: a video that was not watched to the end leaves the row complete, and its
    // button must go on telling whether another one is ready.
    adsSystem->ShowCustomReward(doubleCollectButton->PlacementID(), {this, [this](bool isWatched) {
                                                                         if (isWatched) return _onClaimed(this, true);
                                                                         UpdateData();
                                                                     }});
}

}  // namespace game::tasks
