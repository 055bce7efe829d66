#include "platform/render/passes/shadows.h"

namespace platform {
namespace {

const glm::ivec2 ScenerySize{2560, 2048}, NearSize{512, 512}, FarSize{1024, 768};

// The scenery's area is a disc; these are shares of the shadow distance.
constexpr float CenterAhead = 0.42F;
constexpr float AreaRadius = 0.6F;
constexpr float MustReach = 0.72F;
constexpr float AreaHalfHeight = 0.12F;
constexpr float AreaHalfDepth = 2;
constexpr float LeastSceneryTexel = 0.01F;

constexpr float NearDistance = 9;
constexpr float LongestShadow = 14;
constexpr float SmallestCasterPixels = 16;
constexpr float MovingTexelPixels = 3;

bool Casts(const MeshInstance& instance) {
    return instance.castsShadow && !instance.IsFaded() && instance.fillRate > 0;
}

struct CasterGroup {
    void Add(const MeshInstance& instance, const Mat4& toLight) {
        const MeshBounds seen = Transformed(instance.bounds, toLight);
        region.Add(seen.min);
        region.Add(seen.max);
        casters.push_back(&instance);
    }

    std::vector<const MeshInstance*> casters;
    MeshBounds region;
    float nearest = std::numeric_limits<float>::max();
};

}  // namespace

std::string Shadows::ShaderSource() {
    return R"(
uniform sampler2DShadow sceneryShadow, nearShadow, farShadow;
uniform vec3 sceneryScale, nearScale, farScale, sceneryShift, nearShift, farShift, sunOverAmbient;
uniform float shadowStrength;

vec3 Shade(vec3 place, float direct) {
    const vec3 texel = 1.0 / vec3)" +
           fmt::format("({}, {}, 1)", ScenerySize.x, ScenerySize.y) + R"(;
    vec3 at = place * sceneryScale + sceneryShift;
    float lit = (texture(sceneryShadow, at + texel * vec3(0.75, 0.2, 0)) +
                 texture(sceneryShadow, at + texel * vec3(-0.55, 0.55, 0)) +
                 texture(sceneryShadow, at + texel * vec3(-0.2, -0.75, 0))) / 3.0;
    vec2 outside = abs(at.xy - 0.5);
    lit = max(lit, min(max(outside.x, outside.y) * 40.0 - 19.0, 1.0));
    lit *= texture(nearShadow, place * nearScale + nearShift) * texture(farShadow, place * farScale + farShift);
    return mix(vec3(1), inversesqrt(1.0 + sunOverAmbient * direct), (1.0 - lit) * shadowStrength);
}
)";
}

Shadows::Shadows() : _scenery(ScenerySize), _near(NearSize), _far(FarSize) {}

void Shadows::Update(MeshPainter& painter, const View& view, const DrawList& list) {
    const Mat4 toLight = glm::mat4_cast(glm::conjugate(LookRotation(-list.atmosphere.ToSun())));
    const float reach = list.atmosphere.shadowDistance;
    const auto covers = [&](Vec3 point) { return Distance(point, _sceneryCenter) < _sceneryRadius * 0.95F; };
    if (toLight != _toLight || list.sceneryVersion != _sceneryVersion || reach * AreaRadius != _sceneryRadius ||
        !covers(view.position) || !covers(view.position + view.forward * (reach * MustReach))) {
        _toLight = toLight;
        _sceneryVersion = list.sceneryVersion;
        _sceneryCenter = view.position + view.forward * (reach * CenterAhead);
        _sceneryRadius = reach * AreaRadius;
        UpdateScenery(painter, view, list);
    }
    UpdateMoving(painter, view, list);
}

void Shadows::UpdateScenery(MeshPainter& painter, const View& view, const DrawList& list) {
    CasterGroup group;
    for (const MeshInstance& instance : list.meshes) {
        if (instance.isScenery && Casts(instance)) group.Add(instance, _toLight);
    }
    const float reach = list.atmosphere.shadowDistance;
    const float sine = std::abs(list.atmosphere.ToSun().y);
    const float halfHeight = reach * AreaHalfHeight + std::abs(view.position.y - _sceneryCenter.y);
    const Vec3 half(_sceneryRadius, std::min(_sceneryRadius * sine + halfHeight, _sceneryRadius),
                    reach * AreaHalfDepth);
    const Vec3 center = _toLight * Vec4(_sceneryCenter, 1);
    // A small diorama gets the whole map, less the rim over which shadows fade out.
    const Vec3 rim = group.casters.empty() ? Vec3(0) : group.region.Size() * 0.03F;
    const MeshBounds region{glm::max(center - half, group.region.min - rim),
                            glm::min(center + half, group.region.max + rim)};
    if (glm::any(glm::greaterThan(region.min, region.max))) return _scenery.Clear();
    _scenery.Draw(painter, group.casters, _toLight, region, LeastSceneryTexel);
}

void Shadows::UpdateMoving(MeshPainter& painter, const View& view, const DrawList& list) {
    const Vec3 toSun = list.atmosphere.ToSun();
    CasterGroup near, far;
    for (const MeshInstance& instance : list.meshes) {
        if (instance.isScenery || !Casts(instance)) continue;
        const float size = Length(instance.bounds.Size());
        const float distance = DistanceTo(instance.bounds, view.position);
        if (distance > list.atmosphere.shadowDistance) continue;
        if (size * view.PixelsPerMetre(distance) < SmallestCasterPixels) continue;
        MeshBounds swept = instance.bounds;
        const Vec3 cast = -toSun * std::min(instance.bounds.Size().y / std::max(toSun.y, 0.1F), LongestShadow);
        swept.Add(instance.bounds.min + cast);
        swept.Add(instance.bounds.max + cast);
        if (!view.Sees(swept)) continue;
        CasterGroup& group = distance < NearDistance && size < NearDistance ? near : far;
        group.Add(instance, _toLight);
        group.nearest = std::min(group.nearest, distance + size / 2);
    }
    for (const auto& [map, group] : {std::pair(&_near, &near), std::pair(&_far, &far)}) {
        if (group->casters.empty()) {
            map->Clear();
        } else {
            map->Draw(painter, group->casters, _toLight, group->region,
                      MovingTexelPixels / view.PixelsPerMetre(group->nearest));
        }
    }
}

void Shadows::Apply(Shader& shader, int firstUnit, const Texture& blank) const {
    shader.Set("toLight", _toLight);
    _scenery.Apply(shader, "scenery", firstUnit, blank);
    _near.Apply(shader, "near", firstUnit + 1, blank);
    _far.Apply(shader, "far", firstUnit + 2, blank);
}

}  // namespace platform
