#pragma once

#include "platform/ui/geometry.h"
#include "shell/game.h"

namespace game::ui {

/// Keeps a rectangle that fills the screen clear of cut-outs and of the banner. It follows a change of the safe area's
/// size by itself; one of the banner alone needs UpdateSafeArea.
class UISafeArea final : public Component {
public:
    enum class SafeAreaSide { None, Top, Bot, Both };
    enum class BannerSide { None, Top, Bot };

    void Describe(Fields& fields) override;

    void UpdateSafeArea();
    /// Canvas units.
    static float GetBannerHeight();

private:
    void Update() override;

    SafeAreaSide safeAreaSide = SafeAreaSide::Both;
    BannerSide bannerSide = BannerSide::None;
    BoolVariable* bannerVisibility = nullptr;

    Bounds _lastSafeArea;
};

}  // namespace game::ui
