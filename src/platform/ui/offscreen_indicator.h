#pragma once

#include "platform/assets/templates.h"
#include "platform/scene/component.h"

namespace platform {

/// Sits on something in the scene. While it is enabled and the main camera does not see its object, a marker at the
/// edge of the screen points the way.
class OffscreenIndicator final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// A screen canvas with a "Marker", and in that an "Arrow" which points right.
    TemplatePath _marker{"kit/offscreen_marker"};
    /// From the object to the point that counts, in metres.
    Vec3 _offset{0, 1.2F, 0};
    /// From the edges of the screen to the marker's middle.
    Vec2 _margin{110, 520};
    Ref<Object> _shown;
};

}  // namespace platform
