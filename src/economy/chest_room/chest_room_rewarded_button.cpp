#include "economy/chest_room/chest_room_rewarded_button.h"

#include "economy/chest_room/chest_room_system.h"
#include "platform/ui/ui.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"

namespace game::chest_room {

REGISTER_COMPONENT(ChestRoomRewardedButton);

void ChestRoomRewardedButton::Describe(Fields& fields) {
    fields.Shared("adsSystem", adsSystem);
    fields.Shared("chestRoomSystem", chestRoomSystem);
    fields.Child("rewardedButtonKeysParent", rewardedButtonKeysParent, "Keys");
    fields.Child("rewardedButton", rewardedButton, ".");
}

void ChestRoomRewardedButton::OnCreate() {
    rewardedButton->Init({this, &ChestRoomRewardedButton::OnMoreKeysClicked}, "more_keys");
}

void ChestRoomRewardedButton::Enable() {
    rewardedButton->GetButton().SetInteractable(true);
    ShowKeys(std::min(chestRoomSystem->GetRewardedKeyAmount(), ChestRoomSystem::ChestCount));
    rewardedButton->StartCheck();
}

void ChestRoomRewardedButton::Disable() {
    rewardedButton->StopCheck();
    rewardedButton->GetButton().SetInteractable(false);
    ShowKeys(0);
}

void ChestRoomRewardedButton::ShowKeys(int count) {
    Object& keys = *rewardedButtonKeysParent;
    while (keys.ChildCount() < count) InstantiateLike(*keys.Child(0), &keys);
    for (int i = 0; i < keys.ChildCount(); ++i) keys.Child(i)->SetActive(i < count);
}

void ChestRoomRewardedButton::OnMoreKeysClicked() {
    adsSystem->ShowCustomReward(rewardedButton->PlacementID(), {this, &ChestRoomRewardedButton::OnVideoEnded});
}

// The tap stopped the button's check: after a video that was not watched to the end the keys are still out, and the
// button must go on telling whether another one is ready.
void ChestRoomRewardedButton::OnVideoEnded(bool isWatched) {
    if (!isWatched) return rewardedButton->StartCheck();
    chestRoomSystem->playerKeyAmount->Add(chestRoomSystem->GetRewardedKeyAmount());
    chestRoomSystem->SaveData(true);
}

}  // namespace game::chest_room
