/*
 * Turns a health variable into a bar that shows only between empty and full. The health found at
 * the start counts as full, and each change sets the front bar at once while the back bar glides
 * after it.
 */
#include "platform/ui/ui.h"
#include "shell/ui/page.h"

namespace game::hud {

/// The bar over a wounded target. A paler one behind it trails each loss.
class TargetHealthBarView final : public ui::Page {
public:
    void Describe(Fields& fields) override {
        fields.Require("health", health);
        fields.Child("frontScrollbar", frontScrollbar, "Front");
        fields.Child("backScrollbar", backScrollbar, "Back");
        fields.Add("autoHide", autoHide);
        fields.Add("hideDelay", hideDelay);
    }

private:
    static constexpr float TrailDuration = 1.3F;

    void OnStart() override {
        _baseHealth = health->Get();
        health->OnChanged.Listen(this, &TargetHealthBarView::OnHealthChanged);
        OnHealthChanged(_baseHealth);
    }

    void OnHealthChanged(int value) {
        // With a base of 100, a value of 30 gives 0.3 and shows the bar; 120 is clamped to 1 and
        // hides it. A base of zero gives 0 instead of a division by zero.
        const float share = _baseHealth > 0 ? Clamp01(static_cast<float>(value) / static_cast<float>(_baseHealth)) : 0;
        // Without this, the timer of an earlier hit would hide the bar too soon after a new one.
        _hideDelay.Kill();
        if (share > 0 && share < 1) {
            View().Show();
            if (autoHide) _hideDelay = DelayedCall(this, hideDelay, [this] { View().Hide(); }).RealTime();
        } else {
            View().Hide();
        }
        frontScrollbar->fillAmount = share;
        _trail.Kill();
        _trail = TweenFill(this, *backScrollbar, share, TrailDuration);
    }

    IntReference health;
    Ref<Image> frontScrollbar, backScrollbar;
    bool autoHide = false;
    /// Real seconds.
    float hideDelay = 3;
    int _baseHealth = 0;
    Tween _hideDelay, _trail;
};
REGISTER_COMPONENT(TargetHealthBarView);

}  // namespace game::hud
