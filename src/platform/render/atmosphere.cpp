/*
 * Works out the sun's direction, its light and the fog's colour from the plain fields on each
 * call, so a changed field needs no refresh.
 */
#include "platform/render/atmosphere.h"

namespace platform {

Atmosphere Atmosphere::Studio(float cameraYaw) {
    // Fields not named here keep their defaults. The sun turns with the camera: a yaw of 180 puts
    // it at 40.
    return {.sunElevation = 38,
            .sunAzimuth = cameraYaw - 140,
            .sunColor = {1, 0.95F, 0.85F},
            .sunIntensity = 1.05F,
            .skyLight = {0.76F, 0.8F, 0.88F},
            .groundLight = {0.6F, 0.55F, 0.5F},
            .shadowStrength = 0.8F,
            .fogStart = 1e4F,
            .fogEnd = 2e4F};
}

void Atmosphere::Describe(Fields& fields) {
    fields.Add("sunElevation", sunElevation);
    fields.Add("sunAzimuth", sunAzimuth);
    fields.Add("sunColor", sunColor);
    fields.Add("sunIntensity", sunIntensity);
    fields.Add("skyLight", skyLight);
    fields.Add("groundLight", groundLight);
    fields.Add("shadowStrength", shadowStrength);
    fields.Add("shadowDistance", shadowDistance);
    fields.Add("zenith", zenith);
    fields.Add("horizon", horizon);
    fields.Add("sunGlow", sunGlow);
    fields.Add("clouds", clouds);
    fields.Add("cloudColor", cloudColor);
    fields.Add("cloudShade", cloudShade);
    fields.Add("fogStart", fogStart);
    fields.Add("fogEnd", fogEnd);
    fields.Add("grain", grain);
    if (fields.IsReading() && fogEnd <= fogStart) fields.Source().Fail("fogEnd must lie beyond fogStart");
}

Vec3 Atmosphere::ToSun() const {
    // A positive turn about X tips +Z downwards, hence the minus.
    return Euler(-sunElevation, sunAzimuth, 0) * WorldForward;
}

Color Atmosphere::FogColor(Vec3 direction) const {
    constexpr float MostGlow = 0.7F;
    // Expects a unit direction. The share of glow is 0.7 towards the sun, about 0.04 at right
    // angles to it and 0 opposite.
    return Mix(horizon, sunGlow, MostGlow * std::pow(Dot(direction, ToSun()) / 2 + 0.5F, 4.0F)).WithAlpha(1);
}

Vec3 Atmosphere::SunLight() const {
    const Vec3 color = sunColor.ToVec4();
    // Squaring approximates the step from display to linear colour: 0.9 becomes 0.81, then 0.972
    // at an intensity of 1.2.
    return color * color * sunIntensity;
}

}  // namespace platform
