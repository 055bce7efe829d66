#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace platform {

/// Shakes the picture of a virtual camera, never its object.
struct CameraNoise {
    void Describe(Fields& fields);
    Quat At(double realSeconds) const;

    /// The strength; 0 is still.
    float amplitudeGain = 0;
    /// The widest pitch, yaw and roll at strength 1, in degrees of a 55° view: a narrower one shakes no more on screen.
    Vec3 angles{0.6F, 0.5F, 0.3F};
    /// Swings a second.
    float frequency = 14;
};

/// A point of view that the CameraBrain may show. With targets it moves its own object, while it is enabled.
class VirtualCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Goes where its targets want it at once, without damping.
    void Snap() { Track(0, true); }

    /// The highest is shown; among equals, the one enabled last.
    int priority = 10;
    /// Vertical, in degrees.
    float fieldOfView = 55;

    Ref<Object> follow;
    /// Along the axes of the object it follows.
    Vec3 followOffset{0};
    /// Game seconds in which it makes up nearly all of its lag.
    float followDamping = 0;

    Ref<Object> lookAt;
    Vec3 lookAtOffset{0};
    float lookAtDamping = 0;

    CameraNoise noise;

private:
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;
    void Track(float seconds, bool isSnap);

    bool _isFresh = true;
};

}  // namespace platform
