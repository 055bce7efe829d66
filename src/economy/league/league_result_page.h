#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace game::league {

class LeagueRankItem;
class LeagueSystem;

/// How the last season ended, and the claim of its rewards.
class LeagueResultPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    /// Only while the league has a reward.
    void Show();

    /// Once both rewards have been presented; the page is then destroyed.
    bool IsClaimed = false;

private:
    void OnCreate() override;
    Routine Claim();
    void Finish();

    LeagueSystem* leagueSystem = nullptr;
    Ref<Text> headerText, leagueNameText, rankRewardHeaderText, rankRewardText, leagueRewardAmount;
    Ref<Image> leagueIcon, rankRewardIcon, leagueRewardIcon;
    Ref<LeagueRankItem> leagueRankItem;
    Ref<Button> claimButton;

    std::string _chestKey;
    int _leagueID = 0;
};

}  // namespace game::league
