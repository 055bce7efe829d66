#pragma once

#include "platform/ui/sprite.h"
#include "shell/game.h"

namespace platform {
class Button;
class Image;
class Shine;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
}

namespace game::consumables {

/// Spends one of a consumable, and offers a video for more when there is none. Its object is off while no level is
/// played, so whoever gives it a use sits on the object above.
class ConsumableButton final : public Component {
public:
    enum class ConsumableStatus { Usable, Rewarded };

    void Describe(Fields& fields) override;

    /// `onUse` runs only while there is something to use, and takes it from the count itself.
    void Init(Callback<> onUse, Callback<> hideStatusChanged, std::string placementID);
    /// Also shows or hides it. Ignored while it is forced to hide.
    void UpdateInteractable(bool isInteractable);
    /// Ignored while it is not interactable.
    void SetStatus(ConsumableStatus status);
    void SetForceHideState(bool shouldForceHide);

    IntVariable* consumableAmount = nullptr;

private:
    void OnDestroy() override { CreditRest(); }
    void OnPlayingChanged(bool isOn);
    void ApplyStatus();
    void ButtonClicked();
    void OnVideoEnded(bool wasWatched);
    void CountUp();
    void CreditRest();

    ads::AdsSystem* adsSystem = nullptr;
    BoolVariable* isPlaying = nullptr;
    BoolVariable* loadoutEnabled = nullptr;
    IntVariable* consumableRVRewardAmount = nullptr;
    Ref<Button> button;
    Ref<Image> background;
    Sprite usableBackgroundSprite, rewardedBackgroundSprite;
    Ref<Shine> backgroundShine;
    Ref<Object> viewParent, amountSection, rewardedIcon;
    Ref<Text> amountLabel;
    std::string _placementID;
    Callback<> _onUseCallback, _onHideStatusChanged;
    ConsumableStatus _currentStatus = ConsumableStatus::Usable;
    /// Earned by a video and not yet counted up.
    int _owed = 0;
    Tween _counting;
    bool _forceHide = false;
};

}  // namespace game::consumables
