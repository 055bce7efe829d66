/*
 * Shows the open missions and turns a claim into experience. A claim in the list reaches
 * OnMissionClaimed, which works out the amount and leaves the checks, the removal and the saving
 * to the system.
 */
#include "economy/battle_pass/battle_pass_mission_view.h"

#include "economy/battle_pass/battle_pass_system.h"
#include "economy/tasks/goal_list_view.h"

namespace game::battle_pass {

class BattlePassMissionItem final : public tasks::GoalRow {};
REGISTER_COMPONENT(BattlePassMissionItem);
REGISTER_COMPONENT(BattlePassMissionView);

void BattlePassMissionView::Describe(Fields& fields) {
    fields.Shared("battlePassSystem", battlePassSystem);
    fields.Child("missionList", missionList);
}

void BattlePassMissionView::OnCreate() {
    missionList->OnClaimed.Listen(this, &BattlePassMissionView::OnMissionClaimed);
    // A new season replaces the missions, so a visible list is filled again; a hidden one waits
    // for its next Show.
    battlePassSystem->OnSeasonCreated.Listen(this, [this] {
        if (IsVisible()) Show();
    });
}

void BattlePassMissionView::OnMissionClaimed(tasks::Goal* mission, bool isDouble) {
    // A mission without a model is still claimed, but pays 0.
    const int exp = mission->Model ? mission->Model->expAmount : 0;
    battlePassSystem->ClaimMissionReward(mission, isDouble ? 2 * exp : exp);
}

void BattlePassMissionView::Show() {
    View().Show();
    missionList->Show(battlePassSystem->availableMissions);
}

void BattlePassMissionView::Hide() {
    View().Hide();
    missionList->Hide();
}

}  // namespace game::battle_pass
