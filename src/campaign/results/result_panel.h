#pragma once

#include "campaign/chapters/chapter_config.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/ui/page.h"

namespace platform {
class Button;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads
namespace game::base {
class BaseBuildingSystem;
}
namespace game::league {
class LeagueSystem;
}
namespace game::ui {
class CurrencyViewItem;
class ObjectFlow;
}  // namespace game::ui

namespace game::results {

class BonusRewardCalculator;
class ChapterProgressPanel;
class MainRewardItem;
class RewardMultipleWheel;

/// Closes a won mission. What the mission earned is paid before the screen comes up; what follows is presentation,
/// and a video that multiplies the money.
class ResultPanel final : public ui::Page {
public:
    static constexpr int DoubleCashRewardMultiplier = 2;

    void Describe(Fields& fields) override;

    /// Pays the mission's money, building resource and league score, and asks for a save. Called in the frame of the
    /// win, so that the save that holds the won mission holds its pay as well.
    void Pay(const analytics::EventId& levelCompleteEventId);
    /// Presents what `Pay` paid.
    void Show(const chapters::LevelInfo& levelInfo);
    void Hide();
    void ButtonContinue();
    void OnDoubleCashRewarded();
    void AddWheelReward(int rewardMultiplier);

private:
    /// The values of `cashMultiplierType`; any other offers nothing.
    static constexpr int DoubleCashOffer = 0, WheelOffer = 1;

    void OnCreate() override;
    Routine Present();
    Routine CountRows();
    /// The league score of a row; rows after the last scored one score as it does.
    int RowScore(int rowIndex) const;
    void PayResource();
    Routine CountResource();
    void MultiplyResource(int rewardMultiplier);
    Routine OfferMultiplier();
    void OnDoubleCashEnded(bool isWatched);
    void PayVideoBonus(int extra, int coinsWorth);
    void CountUp(Text& text, int from, int to, float seconds);
    void PopIn(Object& object);
    static void Fly(ui::ObjectFlow& flow, ui::CurrencyViewItem& counter, int amount);

    chapters::ChapterConfig* chapterConfig = nullptr;
    ads::AdsSystem* adsSystem = nullptr;
    league::LeagueSystem* leagueSystem = nullptr;
    Ref<Object> leagueRewardObject;
    Ref<Text> leagueRewardText;
    BonusRewardCalculator* bonusRewardCalculator = nullptr;
    Ref<ChapterProgressPanel> chapterPanel;
    std::vector<Ref<MainRewardItem>> mainRewardItems;
    Ref<ui::ObjectFlow> moneyFlow;
    Ref<Text> totalRewardText;
    base::BaseBuildingSystem* baseBuildingSystem = nullptr;
    Ref<Object> resourceObject;
    Ref<Text> resourceRewardText;
    Ref<ui::ObjectFlow> baseResourceFlow;
    Ref<Object> continueSection, rewardMultipleWheelParent;
    Ref<Button> continueButton;
    Ref<ads::RewardedButton> doubleCashRewardedButton;
    Ref<RewardMultipleWheel> rewardMultipleWheel;
    IntVariable* money = nullptr;
    IntVariable* cashMultiplierType = nullptr;
    FloatVariable* skipButtonDelay = nullptr;

    int _totalReward = 0;
    int _totalScore = 0;
    /// Whether the win scored for the league: the league can be switched on or off before the screen shows it.
    bool _isLeagueScored = false;
    /// 0 while base building is not active.
    int _resourceReward = 0;
    Tween _delayTween;
};

}  // namespace game::results
