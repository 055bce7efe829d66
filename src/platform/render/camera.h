#pragma once

// Of the enabled cameras without a texture, the one with the highest priority draws the screen (of equals, the one
// enabled last). Every enabled camera with a texture draws into it. The maths below needs no drawing.

#include <memory>
#include <optional>

#include "platform/render/atmosphere.h"
#include "platform/render/render_texture.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace platform {

class Camera final : public Component {
public:
    /// The foremost enabled screen camera tagged "MainCamera", else the one that draws the screen, else null.
    static Camera* Main();

    void Describe(Fields& fields) override;

    /// Canvas units from the lower left of the screen, or of the texture; z is the distance ahead of the camera, and
    /// negative behind it, where x and y come out mirrored.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The same with x and y from 0 to 1.
    Vec3 WorldToViewport(Vec3 point) const;
    /// In canvas units.
    Vec2 ScreenSize() const;

    /// The layers it draws: by default all but "Interface" and "Preview" on the screen, and all in a texture.
    LayerMask VisibleLayers() const;
    /// That of the `Environment` on its own object; else the studio's for a texture and the world's for the screen.
    Atmosphere Lighting() const;

    float fieldOfView = 55;  ///< Vertical.
    float nearClip = 0.2F;
    float farClip = 1200;
    int priority = 0;
    std::optional<LayerMask> layers;
    /// Without one, the sky is drawn on the screen and a texture is left transparent. "sky" asks for it in a texture.
    std::optional<Color> background;
    bool sky = false;
    std::shared_ptr<RenderTexture> targetTexture;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the width and height of the view at a distance of 1.
    Vec2 HalfExtent() const;
};

}  // namespace platform
