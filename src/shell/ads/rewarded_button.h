#pragma once

#include "shell/game.h"

namespace platform {
class Button;
}

namespace game::ads {

/// A button that offers a video, and looks ready or loading as the service says. Place "shell/rewarded_button".
class RewardedButton final : public Component {
public:
    static constexpr float StatusUpdateInterval = 1;

    void Describe(Fields& fields) override;

    /// `callback` runs on a tap while a video is ready, and asks AdsSystem to show it.
    void Init(Callback<> callback, std::string placementID);
    /// Does nothing while its object is inactive. A tap on the ready look stops the check.
    void StartCheck();
    void StopCheck();
    /// Shows neither look and ignores taps until the next check.
    void Hide();

    Button& GetButton() const;
    const std::string& PlacementID() const { return _placementID; }

private:
    enum class Look { None, Loading, Ready };

    void OnCreate() override;
    void OnClick();
    void SetLook(Look look);
    Routine CheckStatus();

    Ref<Object> adReadyParent;
    Ref<Object> adNotReadyParent;

    Callback<> _rewardedCallback;
    std::string _placementID;
    Look _look = Look::None;
    RoutineHandle _check;
};

}  // namespace game::ads
