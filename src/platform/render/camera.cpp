/*
 * Lists enabled cameras on the stage and answers where a point lands in the picture, which layers
 * are drawn and what light applies. Points go through the viewport to the screen, and a target
 * texture changes the size, the default layers and the fallback light.
 */
#include "platform/render/camera.h"

#include <ranges>

#include "platform/render/environment.h"
#include "platform/render/stage.h"
#include "platform/render/window.h"

namespace platform {

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    Camera* tagged = Use<Stage>().ScreenCamera("MainCamera");
    return tagged ? tagged : Use<Stage>().ScreenCamera();
}

void Camera::Describe(Fields& fields) {
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("nearClip", nearClip);
    fields.Add("farClip", farClip);
    fields.Add("priority", priority);
    fields.Add("layers", layers);
    fields.Add("background", background);
    fields.Add("sky", sky);
    fields.Add("targetTexture", targetTexture);
}

void Camera::OnEnable() {
    // Appending keeps the list in the order of enabling.
    Use<Stage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    if (targetTexture) targetTexture->Rest();
    std::erase(Use<Stage>().cameras, this);
}

Vec2 Camera::ScreenSize() const {
    // Unqualified, ScreenSize would name this method.
    return targetTexture ? targetTexture->Size() : platform::ScreenSize;
}

Vec2 Camera::HalfExtent() const {
    // At 1600 by 800 and 90 degrees this is (2, 1).
    return ScreenSize() / ScreenSize().y * std::tan(fieldOfView * DegreesToRadians / 2);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    constexpr float LeastDepth = 1e-5F;
    const Vec3 local = GetObject().InverseTransformDirection(point - GetObject().Position());
    // Avoids dividing by zero in the camera's plane; the z returned is still the true one. With a
    // half extent of (2, 1), a local (1, 0, 1) lands at (0.75, 0.5).
    const float depth = std::abs(local.z) < LeastDepth ? LeastDepth : local.z;
    return {Vec2(local) / (HalfExtent() * depth) * 0.5F + 0.5F, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(ScreenSize(), 1);
}

LayerMask Camera::VisibleLayers() const {
    // Tests whether a mask was set, so even an empty one is obeyed.
    if (layers) return *layers;
    return targetTexture ? LayerMask{} : LayerMask{~LayerMask::Of({"Interface", "Preview"}).bits};
}

Atmosphere Camera::Lighting() const {
    if (const Environment* own = Get<Environment>(); own && own->IsEnabled()) return own->atmosphere;
    if (targetTexture) return Atmosphere::Studio(EulerAngles(GetObject().Rotation()).y);
    // From the back, the environment enabled last comes first. Those on a camera's object are
    // passed over, as they light only that camera.
    for (const Environment* environment : std::views::reverse(Use<Stage>().environments)) {
        if (!environment->Get<Camera>()) return environment->atmosphere;
    }
    return {};
}

}  // namespace platform
