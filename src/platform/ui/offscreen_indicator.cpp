#include "platform/ui/offscreen_indicator.h"

#include "platform/render/camera.h"
#include "platform/ui/rect.h"

namespace platform {
namespace {

/// Once shown, a marker stays until its point is this far inside the screen, in canvas units: a man at the very edge,
/// whom the slightest sway of the view takes in and out of it, would make it flicker.
constexpr float ReturnInside = 60;

}  // namespace

REGISTER_COMPONENT(OffscreenIndicator);

void OffscreenIndicator::Describe(Fields& fields) {
    fields.Add("marker", _marker);
    fields.Add("offset", _offset);
    fields.Add("margin", _margin);
}

void OffscreenIndicator::OnDisable() {
    if (_shown) _shown->SetActive(false);
}

void OffscreenIndicator::OnDestroy() {
    if (_shown) _shown->Destroy();
}

void OffscreenIndicator::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return OnDisable();
    const Vec3 seen = camera->WorldToScreen(GetObject().Position() + _offset);
    const float inset = _shown && _shown->IsActiveSelf() ? ReturnInside : 0;
    if (seen.z > 0 && Bounds{Vec2(inset), ScreenSize - inset}.Contains(Vec2(seen))) return OnDisable();

    Vec2 way = Normalized((Vec2(seen) - ScreenSize / 2.0F) * (seen.z > 0 ? 1.0F : -1.0F));
    if (way == Vec2(0)) way = {0, -1};
    const Vec2 toEdge = (ScreenSize / 2.0F - _margin) / glm::max(glm::abs(way), 1e-4F);
    if (!_shown) _shown = Instantiate(_marker);
    _shown->SetActive(true);
    Rect::Of(*_shown->Find("Marker")).SetAnchoredPosition(way * std::min(toEdge.x, toEdge.y));
    _shown->Find("Arrow")->SetLocalEulerAngles({0, 0, std::atan2(way.y, way.x) * RadiansToDegrees});
}

}  // namespace platform
