/*
 * Sets a rectangle's anchors to the part of the screen that cut-outs and the banner leave free.
 * Update compares the safe area's size every frame and recalculates only when it differs.
 */
#include "shell/ui/ui_safe_area.h"

#include "platform/services/adverts.h"
#include "platform/ui/interface.h"

namespace game::ui {

REGISTER_COMPONENT(UISafeArea);

namespace {
constexpr float BannerGapPoints = 5;
}

void UISafeArea::Describe(Fields& fields) {
    fields.Add("safeAreaSide", safeAreaSide);
    fields.Add("bannerSide", bannerSide);
    fields.Shared("bannerVisibility", bannerVisibility);
}

void UISafeArea::Update() {
    if (Use<Interface>().safeArea.Size() != _lastSafeArea.Size()) UpdateSafeArea();
}

void UISafeArea::UpdateSafeArea() {
    _lastSafeArea = Use<Interface>().safeArea;
    Bounds area = safeAreaSide == SafeAreaSide::None ? Bounds{{0, 0}, ScreenSize} : _lastSafeArea;
    // Here min.y is the bottom edge: Top keeps the inset at the top and lets the rectangle reach
    // the screen's lower end.
    if (safeAreaSide == SafeAreaSide::Top) area.min.y = 0;
    if (safeAreaSide == SafeAreaSide::Bot) area.max.y = ScreenSize.y;
    if (bannerVisibility->Get()) {
        if (bannerSide == BannerSide::Bot) area.min.y += GetBannerHeight();
        if (bannerSide == BannerSide::Top) area.max.y -= GetBannerHeight();
    }
    // Anchors are shares of the screen: on a height of 2000, edges at 100 and 1900 become 0.05 and
    // 0.95.
    Rect::Of(GetObject()).SetAnchors(area.min / ScreenSize, area.max / ScreenSize);
}

float UISafeArea::GetBannerHeight() {
    const auto& service = Use<Adverts>();
    return service.ScreenDensity() * (service.AdaptiveBannerHeight() + BannerGapPoints);
}

}  // namespace game::ui
