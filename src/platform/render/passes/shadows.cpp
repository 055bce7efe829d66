/*
 * Keeps three shadow maps on two sheets: one for scenery, which is redrawn only when it no longer
 * fits, and a near and a far one for moving things, redrawn on each update. Update first judges
 * whether the scenery map is outdated, then draws it whole or a strip further, and then does the
 * moving maps. A scenery map in progress has its own sheet and its own ShadowMap, and both replace
 * the old ones together when the last strip is done. Apply hands the current state to a shader, so
 * it belongs after Update.
 */
#include "platform/render/passes/shadows.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

/// No side is a power of two: for such a texture a software rasteriser would compile the shaders once more.
const glm::ivec2 ScenerySize{2560, 2040}, MovingSize{1536, 768};
/// Side by side on one sheet, so that a pixel needs one look-up for both.
const glm::ivec2 NearSize{512, 512}, FarSize{1024, 768};

// The scenery's area is a disc; these are shares of the shadow distance.
constexpr float CenterAhead = 0.42F;
// With the centre 0.42 ahead, a shadow distance of 100 metres gives a disc from 18 behind the
// camera to 102 ahead.
constexpr float AreaRadius = 0.6F;
constexpr float MustReach = 0.72F;
constexpr float AreaHalfHeight = 0.12F;
constexpr float AreaHalfDepth = 2;
constexpr float LeastSceneryTexel = 0.01F;
constexpr int SceneryStrips = 16;

constexpr float NearDistance = 9;
constexpr float LongestShadow = 14;
constexpr float SmallestCasterPixels = 16;
constexpr float MovingTexelPixels = 3;
/// Room for the soft edge of a near shadow, in metres.
constexpr float NearMargin = 0.06F;

// A model with a fill rate of 0 has nothing standing yet that could cast.
bool Casts(const MeshInstance& instance) {
    return instance.castsShadow && !instance.IsFaded() && instance.fillRate > 0;
}

// Gathers casters with their joint bounds in light space. It holds pointers into the draw list, so
// it must not outlive the update that fills it.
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

// Sheets are made at first use and have depth only. Maps that share a sheet need a single call
// before the first of them, as a second would wipe what is drawn.
void BindAndClear(std::unique_ptr<RenderTarget>& sheet, glm::ivec2 size) {
    if (!sheet) sheet = std::make_unique<RenderTarget>(nullptr, std::make_shared<Texture>(size, TextureFormat::Shadow));
    sheet->Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
}

bool OverlapAlongLight(const MeshBounds& a, const MeshBounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// A look-up is the dearest thing a pixel does. So each makes only one in each sheet, a little off its own place, and
// where a texel spans several pixels it takes the mean with its neighbours, which look off to the other sides.
constexpr const char* ShadeSource = R"(
uniform sampler2DShadow sceneryShadow, movingShadow;
uniform vec3 sceneryScale, nearScale, farScale, sceneryShift, nearShift, farShift, sunOverAmbient;
uniform vec4 nearRegion;
uniform float shadowStrength;

vec3 Shade(vec3 place, float direct) {
    vec3 at = place * sceneryScale + sceneryShift;
    vec2 side = fract(gl_FragCoord.xy * 0.5) * 4.0 - 2.0;
    vec2 texelsAPixel = vec2(dot(abs(dFdx(at.xy)), ScenerySize), dot(abs(dFdy(at.xy)), ScenerySize));
    side *= clamp(1.6 - texelsAPixel * 1.2, 0.0, 1.0);
    vec2 offset = side.x * vec2(0.42, 0.2) + side.y * vec2(-0.2, 0.42);

    vec2 outside = abs(at.xy - 0.5);
    float lit = texture(sceneryShadow, vec3(at.xy + offset / ScenerySize, at.z));
    lit = max(lit, min(max(outside.x, outside.y) * 40.0 - 19.0, 1.0));

#ifndef Lofty
    vec2 fromNear = abs(place.xy - nearRegion.xy) - nearRegion.zw;
    vec3 far = place * farScale + farShift;
    far.x = max(far.x, FarEdge);
    at = max(fromNear.x, fromNear.y) < 0.0 ? place * nearScale + nearShift : far;
    lit *= texture(movingShadow, vec3(at.xy + offset / MovingSize, at.z));
#endif

    lit -= dFdx(lit) * side.x * 0.5;
    lit -= dFdy(lit) * side.y * 0.5;
    return mix(vec3(1), inversesqrt(1.0 + sunOverAmbient * direct), (1.0 - lit) * shadowStrength);
}
)";

}  // namespace

// FarEdge is 513/1536, one texel inside the far map, so that places to the left of it do not read
// the near map beside it.
std::string Shadows::ShaderSource() {
    return fmt::format("const vec2 ScenerySize = vec2({}, {}), MovingSize = vec2({}, {});\nconst float FarEdge = {};{}",
                       ScenerySize.x, ScenerySize.y, MovingSize.x, MovingSize.y, (NearSize.x + 1.0) / MovingSize.x,
                       ShadeSource);
}

Shadows::Shadows()
    : _scenery(ScenerySize, {0, 0}, ScenerySize),
      _nextScenery(_scenery),
      _near(MovingSize, {0, 0}, NearSize),
      _far(MovingSize, {NearSize.x, 0}, FarSize) {}

void Shadows::Update(MeshPainter& painter, const View& view, const DrawList& list) {
    const Mat4 toLight = glm::mat4_cast(glm::conjugate(LookRotation(-list.atmosphere.ToSun())));
    const float reach = list.atmosphere.shadowDistance;
    // The 5% held back is the time for a redraw in strips: at a radius of 60 metres a new map is
    // begun once the camera is 57 from the centre, while the old one still serves up to 60.
    const auto covers = [&](Vec3 point) { return Distance(point, _sceneryCenter) < _sceneryRadius * 0.95F; };
    const bool isOutdated = toLight != _toLight || list.sceneryVersion != _sceneryVersion ||
                            reach * AreaRadius != _sceneryRadius || !covers(view.position);
    // Must be worked out before the new light is stored below: once the sun has turned, the old
    // map is useless and waiting is not allowed.
    const bool mayWait =
        list.isInHaste && toLight == _toLight && Distance(view.position, _sceneryCenter) < _sceneryRadius;
    CasterGroup scenery;
    for (const MeshInstance& instance : list.meshes) {
        if (instance.isScenery && Casts(instance)) scenery.Add(instance, toLight);
    }
    // A camera that swings to and fro must not keep the next map from ever being finished.
    const bool looksBeyond = !covers(view.position + view.forward * (reach * MustReach));
    // A fresh map has its centre 0.42 ahead and the point tested here 0.72 ahead, well inside. On
    // the spot, the camera has to turn about 52 degrees before that point leaves the covered disc.
    if (isOutdated || (looksBeyond && _stripsLeft == 0)) {
        _toLight = toLight;
        _sceneryVersion = list.sceneryVersion;
        BeginScenery(view, list.atmosphere, scenery.region);
    }
    if (_stripsLeft > 0) ContinueScenery(painter, scenery.casters, mayWait);
    UpdateMoving(painter, view, list);
}

void Shadows::BeginScenery(const View& view, const Atmosphere& air, const MeshBounds& casters) {
    const float reach = air.shadowDistance;
    _sceneryCenter = view.position + view.forward * (reach * CenterAhead);
    _sceneryRadius = reach * AreaRadius;
    const float sine = std::abs(air.ToSun().y);
    const float halfHeight = reach * AreaHalfHeight + std::abs(view.position.y - _sceneryCenter.y);
    // Seen from the sun, a flat disc shrinks in height with the sine of the sun's elevation: at
    // distance 100, sine 0.5 and a level view, that is 60 * 0.5 + 12 = 42.
    const Vec3 half(_sceneryRadius, std::min(_sceneryRadius * sine + halfHeight, _sceneryRadius),
                    reach * AreaHalfDepth);
    const Vec3 center = _toLight * Vec4(_sceneryCenter, 1);
    // A small diorama gets the whole map, less the rim over which shadows fade out.
    const Vec3 rim = casters.IsEmpty() ? Vec3(0) : casters.Size() * 0.03F;
    // The rim is wider than the fade: casters 100 metres across get a map of 106, whose outer 2.65
    // metres fade out.
    const MeshBounds region{glm::max(center - half, casters.min - rim), glm::min(center + half, casters.max + rim)};
    // Without casters, or with none inside the area, the two boxes do not meet. The map is then
    // switched off and no strips are due.
    if (glm::any(glm::greaterThan(region.min, region.max))) {
        _stripsLeft = 0;
        return _scenery.Clear();
    }
    _nextScenery.Cover(region, LeastSceneryTexel);
    _stripsLeft = SceneryStrips;
}

void Shadows::ContinueScenery(MeshPainter& painter, std::span<const MeshInstance* const> casters, bool mayWait) {
    // If waiting stops being allowed midway, the whole map is drawn at once into the sheet in use
    // and the strips so far are dropped.
    if (!mayWait) {
        BindAndClear(_scenerySheet, ScenerySize);
        _nextScenery.Draw(painter, casters, _toLight);
        _stripsLeft = 0;
    } else {
        if (_stripsLeft == SceneryStrips) BindAndClear(_nextScenerySheet, ScenerySize);
        _nextScenerySheet->Bind();
        // Counts down, so strip 15 comes first and strip 0 completes the map.
        _nextScenery.Draw(painter, casters, _toLight, --_stripsLeft, SceneryStrips);
        if (_stripsLeft > 0) return;
        std::swap(_scenerySheet, _nextScenerySheet);
    }
    // Only now may the new scale and shift take over; any earlier they would be used with the old
    // sheet.
    _scenery = _nextScenery;
}

void Shadows::UpdateMoving(MeshPainter& painter, const View& view, const DrawList& list) {
    const Vec3 toSun = list.atmosphere.ToSun();
    CasterGroup near, far;
    _topOfMoving = -1;
    for (const MeshInstance& instance : list.meshes) {
        if (instance.isScenery || !Casts(instance)) continue;
        const float size = Length(instance.bounds.Size());
        const float distance = DistanceTo(instance.bounds, view.position);
        if (distance > list.atmosphere.shadowDistance) continue;
        if (size * view.PixelsPerMetre(distance) < SmallestCasterPixels) continue;
        MeshBounds swept = instance.bounds;
        // Follows the shadow down to the level of the caster's foot: 2 metres of height under a
        // sun with y = 0.5 sweep 4 metres along the light. A low sun would sweep without end,
        // hence both limits. The sweep keeps casters that are out of view themselves but whose
        // shadows are not.
        const Vec3 cast = -toSun * std::min(instance.bounds.Size().y / std::max(toSun.y, 0.1F), LongestShadow);
        swept.Add(instance.bounds.min + cast);
        swept.Add(instance.bounds.max + cast);
        if (!view.Sees(swept)) continue;
        _topOfMoving = std::max(_topOfMoving, view.Top(instance.bounds));
        CasterGroup& group = distance < NearDistance && size < NearDistance ? near : far;
        group.Add(instance, _toLight);
        group.nearest = std::min(group.nearest, distance + size / 2);
    }
    if (!near.casters.empty()) {
        near.region = {near.region.min - NearMargin, near.region.max + NearMargin};
        // A pixel in the near region reads only the near map, so far casters that lie in line with
        // it along the light must be drawn there too. Only the depth of the region grows for them,
        // which keeps its texels fine.
        for (const MeshInstance* caster : far.casters) {
            const MeshBounds seen = Transformed(caster->bounds, _toLight);
            if (!OverlapAlongLight(seen, near.region)) continue;
            near.casters.push_back(caster);
            near.region.min.z = std::min(near.region.min.z, seen.min.z);
            near.region.max.z = std::max(near.region.max.z, seen.max.z);
        }
    }
    // With half sizes of 0 no place passes the shader's strict test for lying inside, so all of
    // them read the far map.
    _nearRegion = near.casters.empty() ? MeshBounds{Vec3(0), Vec3(0)} : near.region;
    if (!near.casters.empty() || !far.casters.empty()) BindAndClear(_movingSheet, MovingSize);
    for (const auto& [map, group] : {std::pair(&_near, &near), std::pair(&_far, &far)}) {
        if (group->casters.empty()) {
            map->Clear();
        } else {
            // The texel spans at least 3 pixels at the nearest caster: at 300 pixels a metre
            // there, no finer than 0.01 metres.
            map->Cover(group->region, MovingTexelPixels / view.PixelsPerMetre(group->nearest));
            map->Draw(painter, group->casters, _toLight);
        }
    }
}

// Takes two texture units from firstUnit on. The blank texture stands in until a sheet has been
// made.
void Shadows::Apply(Shader& shader, int firstUnit, const Texture& blank) const {
    (_scenerySheet ? *_scenerySheet->Depths() : blank).Bind(firstUnit);
    (_movingSheet ? *_movingSheet->Depths() : blank).Bind(firstUnit + 1);
    shader.Set("sceneryShadow", firstUnit);
    shader.Set("movingShadow", firstUnit + 1);
    shader.Set("toLight", _toLight);
    shader.Set("nearRegion", Vec4(Vec2(_nearRegion.Center()), Vec2(_nearRegion.Size()) / 2.0F));
    _scenery.Apply(shader, "scenery");
    _near.Apply(shader, "near");
    _far.Apply(shader, "far");
}

}  // namespace platform
