#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Slider;
class Text;
}  // namespace platform
namespace game::widgets {
class TabButtonGroup;
}

namespace game::battle_pass {

class BattlePassMissionView;
class BattlePassRewardView;
class BattlePassSystem;

/// The season, the level and its experience, above the tabs of the missions and the rewards.
class BattlePassPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    /// With `focusFinalItem` the rewards scroll to the last step.
    void Show(bool focusFinalItem);
    /// Back to the Mission tab.
    void Hide();

private:
    static constexpr int NoTab = -1, MissionTab = 0, RewardTab = 1;

    void OnCreate() override;
    void FillData();
    /// `isTop`: the level past the last step, which shows "MAX" and a full bar.
    void FillExpValues(float exp, int requirement, bool isTop);
    void OnTabSwitched(int index);
    void OnExpChanged();
    Routine CountUp(int oldLevel, int oldExp);
    Routine RunExp(int from, int to, int requirement, bool isTop);
    Routine CountDown();

    BattlePassSystem* passSystem = nullptr;
    Ref<Text> remainingTimeText, levelText, seasonNameText, expText;
    Ref<Slider> expBar;
    Ref<Button> backButton;
    Ref<widgets::TabButtonGroup> tabButtonGroup;
    Ref<BattlePassRewardView> rewardView;
    Ref<BattlePassMissionView> missionView;

    int _currentTabIndex = NoTab;
    int _oldExp = 0, _oldLevel = 0;
    bool _focusFinalItem = false;
    RoutineHandle _countUp, _countDown;
};

}  // namespace game::battle_pass
