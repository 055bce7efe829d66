/*
 * Moves a virtual camera's object after its targets and works out the noise that a brain lays over
 * its view. Enabling puts the camera on the CameraRig's list, and the rig then calls Track.
 */
#include "platform/camera/virtual_camera.h"

#include <glm/gtc/noise.hpp>

#include "platform/camera/camera_rig.h"

namespace platform {
namespace {

// The share of the lag to make up in this time. After `damping` seconds 1% is left, whatever the
// frame rate: with a damping of 1, two steps of 0.5 leave 0.1 * 0.1, the same as one step of 1.
float CatchUp(float seconds, float damping) {
    constexpr float LagLeft = 0.01F;
    return damping > 0 ? 1 - std::pow(LagLeft, seconds / damping) : 1;
}

}  // namespace

REGISTER_COMPONENT(VirtualCamera);

void CameraNoise::Describe(Fields& fields) {
    fields.Add("amplitudeGain", amplitudeGain);
    fields.Add("angles", angles);
    fields.Add("frequency", frequency);
}

Quat CameraNoise::At(double realSeconds) const {
    constexpr double NoisePeriod = 289;
    // Wrapped as a double before it is narrowed, because a float would lose the fine steps as the
    // clock grows.
    const auto along = static_cast<float>(std::fmod(realSeconds * frequency, NoisePeriod));
    // Three distant rows of the noise, so that pitch, yaw and roll do not swing together.
    const Vec3 swing{glm::simplex(Vec2(along, 0.5F)), glm::simplex(Vec2(along, 17.5F)),
                     glm::simplex(Vec2(along, 41.5F))};
    return Euler(swing * angles * amplitudeGain);
}

void VirtualCamera::Describe(Fields& fields) {
    fields.Add("priority", priority);
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("follow", follow);
    fields.Add("followOffset", followOffset);
    fields.Add("followDamping", followDamping);
    fields.Add("lookAt", lookAt);
    fields.Add("lookAtOffset", lookAtOffset);
    fields.Add("lookAtDamping", lookAtDamping);
    fields.Add("noise", noise);
}

void VirtualCamera::OnEnable() {
    // Makes the next Track snap, instead of gliding in from wherever the object was left.
    _isFresh = true;
    Use<CameraRig>().Add(*this);
}

void VirtualCamera::OnDisable() {
    Use<CameraRig>().Remove(*this);
}

void VirtualCamera::Track(float seconds, bool isSnap) {
    Object& object = GetObject();
    if (follow) {
        const Vec3 goal = follow->Position() + follow->Rotation() * followOffset;
        object.SetPosition(Mix(object.Position(), goal, isSnap ? 1 : CatchUp(seconds, followDamping)));
    }
    // Comes after the move, so that the camera aims from its new position.
    if (lookAt) {
        const Vec3 way = Normalized(lookAt->Position() + lookAt->Rotation() * lookAtOffset - object.Position());
        // On top of its target there is no direction to look in, so the rotation stays.
        if (way == Vec3(0)) return;
        const float share = isSnap ? 1 : CatchUp(seconds, lookAtDamping);
        object.SetRotation(share < 1 ? Slerp(object.Rotation(), LookRotation(way), share) : LookRotation(way));
    }
}

}  // namespace platform
