/*
 * Pays a won mission and then plays its pay back on the screen, step by step. Pay keeps the sums
 * in _totalReward, _resourceReward and _isLeagueScored, and Show and the Present coroutine read
 * them, so Pay must run first. Present counts the rows, then the resource, flies the money to its
 * counter, offers a multiplier and lets the continue button in last. Balances change at once in
 * Pay, PayVideoBonus and MultiplyResource, while texts and counters catch up through tweens.
 */
#include "campaign/results/result_panel.h"

#include "campaign/results/bonus_reward_calculator.h"
#include "campaign/results/chapter_progress_panel.h"
#include "campaign/results/main_reward_item.h"
#include "campaign/results/reward_multiple_wheel.h"
#include "economy/league/league_system.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/base/base_building_system.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/audio/sound_manager.h"
#include "shell/save/records.h"
#include "shell/ui/currency/currency_view.h"
#include "shell/ui/currency/currency_view_item.h"
#include "shell/ui/currency/object_flow.h"

namespace game::results {

REGISTER_COMPONENT(ResultPanel);

namespace {

using analytics::AnalyticsController;
using analytics::FlowReason;
using analytics::FlowType;
using audio::SoundManager;

constexpr float ShortPause = 0.2F, Pause = 0.25F, LongPause = 0.5F;
constexpr float RowCountDuration = 0.3F, BonusCountDuration = 1;
constexpr float CounterFillDuration = 1, CounterFillDelay = 0.5F;
constexpr float PopScale = 1.1F, PopDuration = 0.2F;
constexpr int CoinWorth = 10;
/// Rows after it score as it does.
constexpr int LastScoredRow = 2;

ui::CurrencyView& Counters() {
    return *ui::PanelManager::Get<ui::CurrencyView>();
}

}  // namespace

void ResultPanel::Describe(Fields& fields) {
    fields.Shared("chapterConfig", chapterConfig);
    fields.Shared("adsSystem", adsSystem);
    fields.Shared("bonusRewardCalculator", bonusRewardCalculator);
    fields.Child("chapterPanel", chapterPanel);
    fields.Require("mainRewardItems", mainRewardItems);
    fields.Child("moneyFlow", moneyFlow);
    fields.Child("totalRewardText", totalRewardText);
    fields.Shared("baseBuildingSystem", baseBuildingSystem);
    fields.Child("resourceObject", resourceObject);
    fields.Child("resourceRewardText", resourceRewardText);
    fields.Child("baseResourceFlow", baseResourceFlow);
    fields.Shared("leagueSystem", leagueSystem);
    fields.Child("leagueRewardObject", leagueRewardObject, "LeagueObject");
    fields.Child("leagueRewardText", leagueRewardText);
    fields.Child("continueSection", continueSection);
    fields.Child("continueButton", continueButton);
    fields.Child("doubleCashRewardedButton", doubleCashRewardedButton, "DoubleCashButton");
    fields.Child("rewardMultipleWheelParent", rewardMultipleWheelParent, "WheelHolder");
    fields.Child("rewardMultipleWheel", rewardMultipleWheel, "Wheel");
    fields.Shared("money", money);
    fields.Shared("cashMultiplierType", cashMultiplierType);
    fields.Shared("skipButtonDelay", skipButtonDelay);
}

// The double-cash button and the wheel stay hidden until OfferMultiplier brings in the one that
// cashMultiplierType names.
void ResultPanel::OnCreate() {
    continueButton->onClick.Listen(this, &ResultPanel::ButtonContinue);
    doubleCashRewardedButton->GetObject().SetActive(false);
    rewardMultipleWheelParent->SetActive(cashMultiplierType->Get() != DoubleCashOffer);
    rewardMultipleWheel->GetObject().SetActive(false);
}

void ResultPanel::Pay(const analytics::EventId& levelCompleteEventId) {
    // Made before the pay, the counters show the balances without it and count up to it once the coins arrive.
    Counters();
    _totalReward = bonusRewardCalculator->GetTotalReward();
    // Rows of 100 and 50 with a bonus of 30 make 180. The sum stops at the int limit instead of
    // wrapping to a negative pay.
    for (MainRewardItem* row : mainRewardItems) _totalReward = SaturatingAdd(_totalReward, row->GetReward());
    money->Add(_totalReward);
    PayResource();
    _totalScore = 0;
    _isLeagueScored = leagueSystem->IsActive();
    if (_isLeagueScored) {
        for (int index = 0; index < std::ssize(mainRewardItems); ++index) _totalScore += RowScore(index);
        leagueSystem->CalculateLevelComplete(_totalScore);
    }
    save::Records::Flush();
    AnalyticsController::TrackResourceEvent(FlowType::Source, "soft", _totalReward, money->Get(), "cash",
                                            "level_complete", FlowReason::Progression, levelCompleteEventId);
}

void ResultPanel::Show(const chapters::LevelInfo& levelInfo) {
    totalRewardText->SetText("0");
    leagueRewardObject->SetActive(_isLeagueScored);
    leagueRewardText->SetText("0");
    resourceObject->SetActive(baseBuildingSystem->IsActive());
    resourceRewardText->SetText("0");
    Counters().Show();
    continueSection->SetActive(true);
    continueButton->GetObject().SetActive(false);
    chapterPanel->Init(levelInfo, chapterConfig->GetChapter(levelInfo));
    View().Show();
    for (MainRewardItem* row : mainRewardItems) row->Init();
    StartRoutine(Present());
}

void ResultPanel::PayResource() {
    _resourceReward = baseBuildingSystem->IsActive() ? baseBuildingSystem->GetMissionCompleteReward() : 0;
    baseBuildingSystem->baseBuildingCurrency->Add(_resourceReward);
}

Routine ResultPanel::CountResource() {
    if (_resourceReward == 0) co_return;
    CountUp(*resourceRewardText, 0, _resourceReward, ShortPause);
    // Waits 0.25 seconds for a count of 0.2, so the text has reached its sum before the pieces
    // fly.
    co_await Seconds(Pause);
    Fly(*baseResourceFlow, *Counters().baseResourceView, _resourceReward);
}

// Pays the extra at once but shows it a second later, when the money text of PayVideoBonus has
// finished its own count. A reward of 40 at multiplier 3 adds 80, and the text runs from 40 to
// 120. Hide kills the delayed part, which holds no pay.
void ResultPanel::MultiplyResource(int rewardMultiplier) {
    if (_resourceReward == 0) return;
    const int extra = _resourceReward * (rewardMultiplier - 1);
    baseBuildingSystem->baseBuildingCurrency->Add(extra);
    _delayTween = DelayedCall(this, BonusCountDuration, [this, extra] {
                      CountUp(*resourceRewardText, _resourceReward, _resourceReward + extra, BonusCountDuration);
                      SoundManager::PlaySoundEffect(SOUND_KEY("reward_pop"));
                      Fly(*baseResourceFlow, *Counters().baseResourceView, extra);
                  }).RealTime();
}

Routine ResultPanel::Present() {
    SoundManager::PlaySoundEffect(SOUND_KEY("mission_complete"));
    co_await Seconds(Pause);
    co_await chapterPanel->Progress();
    co_await Seconds(LongPause);
    co_await CountRows();
    co_await Seconds(Pause);

    co_await CountResource();
    // The rows count their own rewards only; this line brings in the calculator's bonus. With rows
    // worth 150 and a bonus of 30 the text goes from 150 to 180.
    totalRewardText->SetText(FormatText("{0:n0}", _totalReward));
    SoundManager::PlaySoundEffect(SOUND_KEY("reward_pop"));
    co_await Seconds(ShortPause);
    if (_totalReward > 0) {
        Fly(*moneyFlow, *Counters().moneyView, _totalReward);
        // Holds the offer back until the flow has ended, as the offer's bonus uses the same flow
        // again with another amount.
        co_await While([this] { return moneyFlow->IsEnabled(); });
    }
    SoundManager::PlaySoundEffect(SOUND_KEY("level_next"));

    // With nothing earned there is nothing to multiply, so the continue button comes in without an
    // offer or its delay.
    if (_totalReward > 0) co_await OfferMultiplier();
    PopIn(continueButton->GetObject());
}

Routine ResultPanel::CountRows() {
    int shown = 0, scored = 0;
    for (int index = 0; index < std::ssize(mainRewardItems); ++index) {
        MainRewardItem& row = *mainRewardItems[index];
        SoundManager::PlaySoundEffect(SOUND_KEY("main_reward"));
        // exchange returns the old sum while storing the new one, which gives each count its two
        // ends: rows of 100 and 50 run 0 to 100, then 100 to 150.
        const int before = std::exchange(shown, SaturatingAdd(shown, row.Reward()));
        CountUp(*totalRewardText, before, shown, RowCountDuration);
        if (_isLeagueScored) {
            const int scoredBefore = std::exchange(scored, scored + RowScore(index));
            TweenValue(this, scoredBefore, scored, ShortPause,
                       [this](int score) { leagueRewardText->SetText(std::to_string(score)); });
        }
        co_await row.UpdateView(RowCountDuration);
        co_await Seconds(ShortPause);
    }
}

// The index is capped at 2, so five rows use rows 0, 1, 2, 2, 2 for both the number and the
// percentage. The capped index never exceeds the given one, so fewer than three rows work too.
int ResultPanel::RowScore(int rowIndex) const {
    const int scoredRow = std::min(rowIndex, LastScoredRow);
    return leagueSystem->RowScore(scoredRow, mainRewardItems[scoredRow]->Percentage);
}

// Waits skipButtonDelay after an offer, which keeps the continue button away for that time; a type
// with no offer returns at once.
Routine ResultPanel::OfferMultiplier() {
    if (cashMultiplierType->Get() == DoubleCashOffer) {
        PopIn(doubleCashRewardedButton->GetObject());
        doubleCashRewardedButton->Init({this, &ResultPanel::OnDoubleCashRewarded}, "cash_multiplier");
        doubleCashRewardedButton->StartCheck();
    } else if (cashMultiplierType->Get() == WheelOffer) {
        rewardMultipleWheel->GetObject().SetActive(true);
        rewardMultipleWheel->Show(_totalReward, {this, &ResultPanel::AddWheelReward});
        SoundManager::PlaySoundEffect(SOUND_KEY("reward_multiplier"));
    } else {
        co_return;
    }
    co_await Seconds(skipButtonDelay->Get());
}

void ResultPanel::OnDoubleCashRewarded() {
    View().SetInteractable(false);
    adsSystem->ShowDoubleCashRewarded({this, &ResultPanel::OnDoubleCashEnded});
}

void ResultPanel::OnDoubleCashEnded(bool isWatched) {
    View().SetInteractable(true);
    if (!isWatched) return doubleCashRewardedButton->StartCheck();
    doubleCashRewardedButton->StopCheck();
    doubleCashRewardedButton->GetObject().SetActive(false);
    // 500 doubles to 1000: 500 is paid and the flight is sized for 1000. _totalReward changes only
    // after PayVideoBonus, which counts from the old value to the old value plus the extra.
    const int doubled = _totalReward * DoubleCashRewardMultiplier;
    PayVideoBonus(doubled - _totalReward, doubled);
    _totalReward = doubled;
}

// The first pay already covers one share, so 300 at multiplier 3 adds 600, and multiplier 1 adds
// nothing.
void ResultPanel::AddWheelReward(int rewardMultiplier) {
    const int extra = _totalReward * (rewardMultiplier - 1);
    PayVideoBonus(extra, extra);
    MultiplyResource(rewardMultiplier);
}

void ResultPanel::PayVideoBonus(int extra, int coinsWorth) {
    money->Add(extra);
    // With the resource that a wheel multiplies in the same frame.
    save::Records::Flush();
    AnalyticsController::TrackResourceEvent(FlowType::Source, "soft", extra, money->Get(), "cash", "cash_multiplier",
                                            FlowReason::RewardedVideoAd);
    SoundManager::PlaySoundEffect(SOUND_KEY("level_bonus"));
    CountUp(*totalRewardText, _totalReward, _totalReward + extra, BonusCountDuration);
    SoundManager::PlaySoundEffect(SOUND_KEY("reward_pop"));
    Fly(*moneyFlow, *Counters().moneyView, coinsWorth);
}

void ResultPanel::ButtonContinue() {
    // Between the claim and the video's answer the wheel still holds a callback that pays through
    // this panel, so the page must not close yet.
    if (rewardMultipleWheel->WaitingForAds) return;
    SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    if (cashMultiplierType->Get() == WheelOffer) rewardMultipleWheel->Hide();
    Hide();
}

void ResultPanel::Hide() {
    View().Hide();
    _delayTween.Kill();
    // The counter may not have been told yet of a bonus that is paid already.
    if (_resourceReward > 0) Counters().baseResourceView->Fill(true);
    KillTweens(&continueButton->GetObject());
    continueButton->GetObject().SetLocalScale(1);
    bonusRewardCalculator->DestroyActiveRewards();
    // Cleared for the next mission; before Pay has read the values, this would drop the bonus.
    bonusRewardCalculator->ResetValues();
    doubleCashRewardedButton->StopCheck();
}

void ResultPanel::CountUp(Text& text, int from, int to, float seconds) {
    TweenValue(&text, from, to, seconds, [&text](int value) { text.SetText(FormatText("{0:n0}", value)); });
}

// Starts a tenth too large and settles to 1; OutBack runs a little past its goal, so the object
// dips below 1 before it rests.
void ResultPanel::PopIn(Object& object) {
    object.SetActive(true);
    object.SetLocalScale(PopScale);
    TweenScale(this, object, 1, PopDuration).SetEase(Ease::OutBack);
}

// Target and amount are set on each call, as one flow serves several payouts. Integer division
// drops the rest: 257 flies as 25 pieces, and an amount under 10 as none.
void ResultPanel::Fly(ui::ObjectFlow& flow, ui::CurrencyViewItem& counter, int amount) {
    flow.Target = counter.flowTarget;
    flow.ProjectileAmount = amount / CoinWorth;
    flow.Flow();
    counter.Fill(false, CounterFillDuration, CounterFillDelay);
}

}  // namespace game::results
