#pragma once

#include "platform/render/gpu/render_target.h"
#include "platform/render/passes/shadow_map.h"
#include "platform/render/view.h"

namespace platform {

/// The sun's shadows for one camera. The scenery's are drawn once and kept until the camera leaves their area; those of
/// everything else are drawn every frame, into a fine map for what is close and a wide one for the rest.
class Shadows {
public:
    Shadows();

    /// Defines `vec3 Shade(vec3 place, float direct)`: the factor for a colour that was lit with that share of the sun,
    /// at a place in light space. With `Lofty` defined it leaves out what moves.
    static std::string ShaderSource();

    const Mat4& ToLight() const { return _toLight; }
    /// How high in the picture, from -1 to 1, the moving casters reach. Above them and the horizon they shade nothing.
    float TopOfMoving() const { return _topOfMoving; }
    void Update(MeshPainter& painter, const View& view, const DrawList& list);
    /// Takes the two texture units from `firstUnit` on.
    void Apply(Shader& shader, int firstUnit, const Texture& blank) const;

private:
    void BeginScenery(const View& view, const Atmosphere& air, const MeshBounds& casters);
    /// Draws one more strip of the next map while the last one still serves, or else all of it.
    void ContinueScenery(MeshPainter& painter, std::span<const MeshInstance* const> casters, bool mayWait);
    void UpdateMoving(MeshPainter& painter, const View& view, const DrawList& list);

    std::unique_ptr<RenderTarget> _scenerySheet, _nextScenerySheet, _movingSheet;
    ShadowMap _scenery, _nextScenery, _near, _far;
    /// Where in light space the fine map is the one to ask.
    MeshBounds _nearRegion;
    Mat4 _toLight{1};
    std::uint64_t _sceneryVersion = 0;
    Vec3 _sceneryCenter{0};
    float _sceneryRadius = 0;
    float _topOfMoving = -1;
    int _stripsLeft = 0;
};

}  // namespace platform
