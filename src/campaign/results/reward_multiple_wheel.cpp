/*
 * Swings a slider cursor between 0 and 1 over a row of multiplier cells and hands the chosen
 * multiplier to the owner's callback after a watched video. Update moves the slider, whose change
 * event lets OnSliderValueChange light the cell under it and show its prize. Claim freezes the
 * cursor, plays the choice and asks for the video. Show resets the claim button, the cells and
 * WaitingForAds for a new round.
 */
#include "campaign/results/reward_multiple_wheel.h"

#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/audio/sound_manager.h"

namespace game::results {

REGISTER_COMPONENT(RewardMultipleWheel);

namespace {

constexpr float TurnDistance = 0.01F;
constexpr float HighlightScale = 1.5F, HighlightDuration = 0.1F;
constexpr float ChosenScale = 1.8F, PassedOverScale = 0.9F, ClaimDuration = 0.25F;
constexpr float ClaimedButtonAlpha = 0.5F;
constexpr float VideoDelay = 1;
constexpr Color White;

}  // namespace

void MultiplyTargetRange::Describe(Fields& fields) {
    fields.Require("start", start);
    fields.Require("end", end);
}

void RewardMultipleWheel::Describe(Fields& fields) {
    fields.Shared("adsSystem", adsSystem);
    fields.Child("slider", slider);
    fields.Child("aimImage", aimImage);
    fields.Child("claimButton", claimButton);
    fields.Child("buttonShiny", buttonShiny, "ClaimButton/Ready");
    fields.Child("buttonCanvasGroup", buttonCanvasGroup, "ClaimButton");
    fields.Child("prizeText", prizeText);
    fields.Require("multipleObjects", multipleObjects);
    fields.Require("multipleValues", multipleValues);
    fields.Add("speed", speed);
    fields.Add("alternativeSpeed", alternativeSpeed);
    fields.Add("useCustomRange", useCustomRange);
    fields.Add("targetRange", targetRange);
}

void RewardMultipleWheel::Check() const {
    Page::Check();
    const std::size_t cells = multipleValues.size();
    // GetTargetIndex gives one index that is used on texts and values alike, and with no cells it
    // would have nothing valid to give.
    if (cells == 0 || multipleObjects.size() != cells || (useCustomRange && targetRange.size() != cells)) {
        throw ContentError("expected a text, a value and, if ranges are used, a range for each cell");
    }
}

void RewardMultipleWheel::OnCreate() {
    SetEnabled(false);
    claimButton->Init({this, &RewardMultipleWheel::OnClaimClick}, "cash_multiplier");
    slider->onValueChanged.Listen(this, &RewardMultipleWheel::OnSliderValueChange);
    // Saved now because the highlight paints cells white.
    for (const Text* cell : multipleObjects) _textColors.push_back(cell->color);
}

void RewardMultipleWheel::Show(int reward, Callback<int> callback) {
    SetEnabled(true);
    _reward = reward;
    _callback = std::move(callback);
    WaitingForAds = false;

    claimButton->StartCheck();
    claimButton->GetObject().SetLocalScale(1);
    claimButton->GetButton().SetInteractable(true);
    View().Show();
    aimImage->color.a = 1;
    for (std::size_t i = 0; i < multipleObjects.size(); ++i) Animate(*multipleObjects[i], 1, _textColors[i], 0);
    // Called directly, as OnSliderValueChange skips a cell that is the same as before.
    ShowPrize(GetTargetIndex());
    buttonShiny->Play();
    buttonCanvasGroup->blocksTouches = true;
    buttonCanvasGroup->alpha = 1;
}

void RewardMultipleWheel::Hide() {
    claimButton->StopCheck();
    SetEnabled(false);
    buttonShiny->Stop();
    View().Hide();
}

void RewardMultipleWheel::Update() {
    // Each step covers only part of what is left, so the cursor nears its end without a sure
    // arrival; within 0.01 counts as there and turns it round.
    if (std::abs(slider->Value() - _target) < TurnDistance) {
        _target = _target == 1 ? 0 : 1;
        return;
    }
    // From 0.2 towards 1, at speed 1 and a frame of 0.02 seconds, the cursor goes to 0.216, so it
    // slows as it nears the end.
    slider->SetValue(Lerp(slider->Value(), _target, (useCustomRange ? alternativeSpeed : speed) * Time::Delta()));
}

int RewardMultipleWheel::GetTargetIndex() const {
    const float cursor = slider->Value();
    // Five values and a cursor at 0.6 give 2.4, so cell 2. The two end cells own half the width of
    // the others.
    if (!useCustomRange) return RoundToInt(Clamp01(cursor) * static_cast<float>(multipleValues.size() - 1));

    const auto distance = [cursor](const MultiplyTargetRange& range) {
        // -1 beats every gap, even the 0 of a range that ends at the cursor: with 0 to 0.4 and 0.4
        // to 1, a cursor at 0.4 picks the second.
        if (range.start <= cursor && cursor < range.end) return -1.0F;
        return std::max(range.start - cursor, cursor - range.end);
    };
    const auto nearest = std::min_element(targetRange.begin(), targetRange.end(),
                                          [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    return static_cast<int>(nearest - targetRange.begin());
}

void RewardMultipleWheel::OnSliderValueChange() {
    const int index = GetTargetIndex();
    if (std::exchange(_previousMultiplyItemIndex, index) == index) return;
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("spin_click"));
    ShowPrize(index);
    for (int i = 0; i < std::ssize(multipleObjects); ++i) {
        Animate(*multipleObjects[i], i == index ? HighlightScale : 1, i == index ? White : _textColors[i],
                HighlightDuration);
    }
}

void RewardMultipleWheel::ShowPrize(int index) {
    prizeText->SetText(
        FormatText("<icon=money> {0:n0}", TruncateToInt(static_cast<double>(_reward) * multipleValues[index])));
}

void RewardMultipleWheel::Animate(Text& cell, float scale, Color color, float seconds) {
    // An older tween on the cell would go on writing scale and colour against the new one.
    KillTweens(&cell);
    TweenScale(&cell, cell.GetObject(), scale, seconds);
    TweenColor(&cell, cell, color, seconds);
}

Routine RewardMultipleWheel::Claim() {
    SetEnabled(false);
    buttonShiny->Stop();
    buttonCanvasGroup->blocksTouches = false;
    TweenFade(this, *buttonCanvasGroup, ClaimedButtonAlpha, ClaimDuration);
    TweenFade(this, *aimImage, 0, ClaimDuration);

    // Taken after the cursor stops and captured below, so the paid multiplier is that of the cell
    // shown as chosen.
    const int index = GetTargetIndex();
    for (int i = 0; i < std::ssize(multipleObjects); ++i) {
        Animate(*multipleObjects[i], i == index ? ChosenScale : PassedOverScale, i == index ? White : _textColors[i],
                ClaimDuration);
    }
    // Raised before the delay, so ResultPanel's continue button is shut during that second too.
    WaitingForAds = true;
    claimButton->GetButton().SetInteractable(false);
    claimButton->GetObject().SetLocalScale(0);

    co_await Seconds(VideoDelay);
    adsSystem->ShowDoubleCashRewarded({this, [this, index](bool isWatched) {
                                           WaitingForAds = false;
                                           prizeText->GetObject().SetActive(isWatched);
                                           if (isWatched) _callback(multipleValues[index]);
                                       }});
}

}  // namespace game::results
