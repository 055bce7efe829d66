#pragma once

#include "shell/ui/page.h"

namespace platform {
class CanvasGroup;
class Image;
class Shine;
class Slider;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads

namespace game::results {

/// The stretch of the cursor's way, from 0 to 1, that belongs to one cell. It holds its start but not its end.
struct MultiplyTargetRange {
    void Describe(Fields& fields);
    float start = 0, end = 0;
};

/// A cursor that swings over a row of multipliers until the player stops it and watches a video.
class RewardMultipleWheel final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// `callback` is given the multiplier once the video has been watched.
    void Show(int reward, Callback<int> callback);
    void Hide();
    /// The cell under the cursor, or the nearest one.
    int GetTargetIndex() const;
    void OnSliderValueChange();
    void OnClaimClick() { StartRoutine(Claim()); }

    /// From the claim until the video's answer.
    bool WaitingForAds = false;

private:
    void OnCreate() override;
    void Update() override;
    void ShowPrize(int index);
    void Animate(Text& cell, float scale, Color color, float seconds);
    Routine Claim();

    ads::AdsSystem* adsSystem = nullptr;
    Ref<Slider> slider;
    Ref<Image> aimImage;
    Ref<ads::RewardedButton> claimButton;
    Ref<Shine> buttonShiny;
    Ref<CanvasGroup> buttonCanvasGroup;
    Ref<Text> prizeText;
    std::vector<Ref<Text>> multipleObjects;
    std::vector<int> multipleValues;
    float speed = 1, alternativeSpeed = 1;
    bool useCustomRange = false;
    std::vector<MultiplyTargetRange> targetRange;

    float _target = 0;
    int _previousMultiplyItemIndex = 0, _reward = 0;
    std::vector<Color> _textColors;
    Callback<int> _callback;
};

}  // namespace game::results
