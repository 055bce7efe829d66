#pragma once

#include "platform/assets/fields.h"

namespace platform {

/// The light and air of a place. The defaults are a warm late afternoon.
struct Atmosphere {
    /// Even light without fog, for showing a model on its own to a camera that is turned by `cameraYaw`.
    static Atmosphere Studio(float cameraYaw);

    void Describe(Fields& fields);
    /// The unit vector towards the sun.
    Vec3 ToSun() const;
    /// In linear units.
    Vec3 SunLight() const;
    /// The horizon in that direction: warmer towards the sun.
    Color FogColor(Vec3 direction) const;

    float sunElevation = 27;
    float sunAzimuth = -115;  ///< Where it stands: 0 is at +Z, 90 at +X.
    Color sunColor{1, 0.9F, 0.74F};
    float sunIntensity = 1.2F;
    Color skyLight{0.64F, 0.7F, 0.82F};      ///< Ambient light from above.
    Color groundLight{0.55F, 0.49F, 0.42F};  ///< Ambient light from below.
    float shadowStrength = 1;
    float shadowDistance = 110;  ///< How far ahead of the camera the scenery casts shadows.

    Color zenith{0.3F, 0.53F, 0.78F};
    Color horizon{0.93F, 0.87F, 0.76F};  ///< Also the colour of the fog.
    Color sunGlow{1, 0.82F, 0.55F};
    float clouds = 0.45F;  ///< 0 is clear, 1 overcast.
    Color cloudColor{1, 0.96F, 0.89F};
    Color cloudShade{0.72F, 0.72F, 0.79F};
    float fogStart = 25;
    float fogEnd = 480;  ///< From here on nothing can be told from the sky.
    float grain = 1;     ///< Strength of the painted mottling of the ground.
};

}  // namespace platform
