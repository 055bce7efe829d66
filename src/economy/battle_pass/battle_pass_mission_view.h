/*
 * Declares the page that lists the system's missions and hands each claim back to it.
 */
#pragma once

#include "shell/ui/page.h"

namespace game::tasks {
class Goal;
class GoalListView;
}  // namespace game::tasks

namespace game::battle_pass {

class BattlePassSystem;

/// The tab with the open missions.
class BattlePassMissionView final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnMissionClaimed(tasks::Goal* mission, bool isDouble);

    // Bound in Describe, which has to run before OnCreate listens to its signals.
    BattlePassSystem* battlePassSystem = nullptr;
    Ref<tasks::GoalListView> missionList;
};

}  // namespace game::battle_pass
