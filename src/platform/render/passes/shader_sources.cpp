/*
 * Holds the shaders as text and joins the pieces that each kind of mesh and the sky need. The
 * fragment stage of a lit, revealed or water mesh is a chain: sky, fog and vignette first, then
 * sunlight and exposure, then a main function that uses both. The sky shares the first link, so
 * fogged meshes fade into the very colours that are drawn behind them. Preprocessor names put
 * before the text switch parts of the vertex stage and of the lit main function on or off.
 */
#include "platform/render/passes/shader_sources.h"

namespace platform {
namespace {

// A pose is three vec4 rows, and a vector times the mat3x4 takes the dot product with each. The
// bone comes as a fraction of 127: 5/127 gives 5 after rounding, so its rows start at 15. In a
// shadow, whatever stands above fillLevel is flattened down to it, so only the filled part casts.
// The outline's shift is multiplied by w to cancel the perspective division, which keeps its width
// the same at any distance. With hasGlowMark at 1, vertex alpha marks glow instead of opacity:
// alpha 0 shrinks the normal to nothing while the paint stays opaque.
constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndBone;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 smoothNormal;
layout(location = 4) in vec3 morphShift;
uniform mat4 viewProjection;
uniform vec4 poses[MAX_BONES * 3];
uniform vec4 tint;
uniform float morph, hasGlowMark, fillLevel;
uniform vec2 outlineWidth;
uniform vec3 eye;
#if !defined(SHADOW) && !defined(OUTLINE)
out vec3 world, normal;
out vec4 paint;
#endif
#ifdef REVEAL
out float aboveFill;
#endif

void main() {
#ifdef JOINTED
    int row = int(normalAndBone.w * 127.0 + 0.5) * 3;
    vec3 local = position + morphShift * morph;
#else
    const int row = 0;
    vec3 local = position;
#endif
    mat3x4 pose = mat3x4(poses[row], poses[row + 1], poses[row + 2]);
#ifdef SHADOW
    local.y = min(local.y, fillLevel);
#endif
    vec3 place = vec4(local, 1) * pose;
#ifdef OUTLINE
    // Pushed back behind the model, so that only the silhouette shows.
    gl_Position = viewProjection * vec4(place + normalize(place - eye) * 0.3, 1);
    vec3 outwards = normalize(vec4(smoothNormal.xyz, 0) * pose + 1e-5);
    vec2 shift = (viewProjection * vec4(outwards, 0)).xy / outlineWidth;
    gl_Position.xy += normalize(shift * outlineWidth.x + 1e-6) * outlineWidth * gl_Position.w;
#else
    gl_Position = viewProjection * vec4(place, 1);
#endif
#if !defined(SHADOW) && !defined(OUTLINE)
    world = place;
    // A face that glows is sent on without a normal.
    normal = vec4(normalAndBone.xyz, 0) * pose * mix(1.0, color.a, hasGlowMark);
    paint = vec4(color.rgb, max(color.a, hasGlowMark)) * tint;
#endif
#ifdef REVEAL
    aboveFill = local.y - fillLevel;
#endif
})";

// Sky blends from horizon to zenith with the sixth power of 1 - y, so the horizon colour stays
// low: at y = 0.2 about 0.26 of it is left. In Fogged, fog.x is where fog starts and fog.y is one
// over its depth; halfway through, 0.675 of the sky colour is already mixed in. Framed darkens
// with the fourth power of the distance from the middle, by the full vignette at the middle of a
// side and four times that in a corner.
constexpr const char* Air = R"(
uniform vec3 eye, toSun, zenith, horizon, sunGlow;
uniform vec2 fog, pixelToScreen;
uniform float vignette;
uniform sampler2D noise;
out vec4 pixel;

vec3 Sky(vec3 direction) {
    float low = 1.0 - clamp(direction.y, 0.0, 1.0);
    low *= low; low *= low; low *= sqrt(low);
    float sun = max(dot(direction, toSun) * 0.6 + 0.4, 0.0);
    sun *= sun; sun *= sun;
    return mix(mix(zenith, horizon, low), sunGlow, sun * (0.2 + 0.45 * low) + sun * sun * sun * sun * 0.3);
}

vec3 Fogged(vec3 color, vec3 direction, float distance) {
    float depth = clamp((distance - fog.x) * fog.y, 0.0, 1.0);
    return mix(color, Sky(direction), depth * (1.7 - 0.7 * depth));
}

vec3 Framed(vec3 color) {
    vec2 place = gl_FragCoord.xy * pixelToScreen - 1.0;
    float edge = dot(place, place);
    return color * (1.0 - vignette * edge * edge);
}
)";

// Needs the sky piece before it, which declares toSun. Sunlit moves each look-up 1.3 texels along
// the normal, so that a face does not shade itself, and over the outer 2.5% of the scenery map
// (0.475 to 0.5 from its middle) goes over to fully lit, so the map ends without an edge. In
// Light, flash.w is one over the square of the flash's range: 0.04 reaches 5 metres. Exposed bends
// bright light towards a ceiling near 1 and takes the root that undoes the squaring of colours;
// light of 1 comes out at about 0.92.
constexpr const char* Daylight = R"(
in vec3 world, normal;
in vec4 paint;
uniform vec3 sunLight, skyLight, groundLight, flashColor;
uniform vec4 flash;
uniform mat4 toLight;
uniform sampler2DShadow sceneryShadow, nearShadow, farShadow;
// xyz takes light space to the map; a scale's w is the map's texel in metres.
uniform vec4 sceneryScale, nearScale, farScale;
uniform vec3 sceneryShift, nearShift, farShift;
uniform vec2 sceneryTexel;
uniform float shadowStrength, pixelAngle;

float Sunlit(vec3 facing) {
    vec3 place = mat3(toLight) * world;
    vec3 lift = mat3(toLight) * facing * 1.3;
    vec3 at = (place + lift * sceneryScale.w) * sceneryScale.xyz + sceneryShift;
    vec3 a = vec3(sceneryTexel * vec2(0.8, 0.35), 0), b = vec3(sceneryTexel * vec2(-0.35, 0.8), 0);
    float lit = 0.25 * (texture(sceneryShadow, at + a) + texture(sceneryShadow, at - a) +
                        texture(sceneryShadow, at + b) + texture(sceneryShadow, at - b));
    vec2 outside = abs(at.xy - 0.5);
    lit = max(lit * lit * (3.0 - 2.0 * lit), min(max(outside.x, outside.y) * 40.0 - 19.0, 1.0));
    lit *= texture(nearShadow, (place + lift * nearScale.w) * nearScale.xyz + nearShift);
    lit *= texture(farShadow, (place + lift * farScale.w) * farScale.xyz + farShift);
    return mix(1.0, lit, shadowStrength);
}

vec3 Light(vec3 facing, float sunlit) {
    float sunward = dot(facing, toSun);
    // The root lifts ground that a low sun only grazes; the bounce keeps the faces of the shady side apart.
    float direct = sqrt(max(sunward, 0.0)) * smoothstep(0.0, 0.25, sunward);
    vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) * (1.0 + 0.16 * facing.x - 0.12 * facing.z);
    vec3 toFlash = flash.xyz - world;
    float near = dot(toFlash, toFlash) + 1e-4;
    float reach = max(1.0 - near * flash.w, 0.0);
    float flashed = reach * reach * max(dot(facing, toFlash) * inversesqrt(near) * 0.75 + 0.25, 0.0);
    return ambient + sunLight * (direct * sunlit) + flashColor * flashed;
}

vec3 Exposed(vec3 light) {
    vec3 square = light * light;
    return sqrt(light * inversesqrt(sqrt(1.0 + square * square * 0.9)));
}
)";

// The variable blur is the pixel's footprint on the surface, and each noise layer fades by it: at
// 0.25 the broad layer is whole and the two finer ones are gone. A normal of no length means glow,
// so the paint is shown unlit; the tiny term in the root keeps that case from dividing by zero. A
// reveal takes two draws: ghost 0 keeps what lies up to the fill level, with a bright seam just
// below it, and ghost 1 keeps the rest as a pale see-through shape. The colour goes out multiplied
// by its alpha, so blending must not multiply it again.
constexpr const char* Lit = R"(
uniform float grain, sheen;
#ifdef REVEAL
in float aboveFill;
uniform float ghost, seamWidth;
#endif

void main() {
    vec3 ray = world - eye;
    float distance = length(ray);
    ray /= distance;
    float size = dot(normal, normal);
    vec3 facing = normal * inversesqrt(size + 1e-12);
    float square = abs(dot(facing, ray));

    // Mottling, each layer faded out before it is finer than a pixel.
    vec2 spot = abs(facing.y) > 0.55 ? world.xz : vec2(world.x + world.z, world.y * 1.6);
    vec4 mottle = texture(noise, spot * 0.11) - 0.5;
    float blur = distance * pixelAngle / max(square, 0.05);
    vec3 shown = clamp(1.25 - blur * vec3(0.9, 5.0, 16.0), 0.0, 1.0);
    float stain = dot(vec3(clamp(mottle.r * 5.0, -0.5, 0.5), mottle.g, mottle.b) * shown, vec3(0.085, 0.16, 0.15));

    float sunlit = Sunlit(facing);
    vec3 light = paint.rgb * paint.rgb * (1.0 + stain * grain) * Light(facing, sunlit);
    // Painted tin: a rim and a soft highlight set whatever moves off from the scenery.
    float rim = (1.0 - square) * (1.0 - square);
    float gleam = max(dot(reflect(ray, facing), toSun), 0.0);
    gleam *= gleam; gleam *= gleam; gleam *= gleam;
    light += sheen * (paint.rgb + 0.15) * (skyLight * (rim * rim * 0.3) + sunLight * (gleam * sunlit * 0.1));

    vec4 color = vec4(size < 1e-10 ? paint.rgb : Exposed(light), paint.a);
#ifdef REVEAL
    if ((aboveFill > 0.0) != (ghost > 0.5)) discard;
    if (!gl_FrontFacing) color.rgb = paint.rgb * 0.6;
    color.rgb = mix(color.rgb, vec3(1, 0.85, 0.4), step(-seamWidth, aboveFill));
    color = mix(color, vec4(vec3(0.62, 0.82, 1) * (0.85 + 0.2 * dot(facing, toSun)), 0.42), ghost);
#endif
    pixel = vec4(Framed(Fogged(color.rgb, ray, distance)) * color.a, color.a);
})";

// Two noise layers drift in different directions and tilt the normal, each fading with distance so
// that far water does not flicker. The mirrored ray is folded above the horizon, as the sky has
// nothing to show below it. Reflection grows from 0.06 looking straight down to 0.48 at a grazing
// view. The paint's alpha is ignored: water is written opaque.
constexpr const char* Water = R"(
uniform float time;

void main() {
    vec3 ray = world - eye;
    float distance = length(ray);
    ray /= distance;
    vec4 swell = texture(noise, world.xz * vec2(0.021, 0.034) + time * vec2(0.004, 0.007));
    vec4 chop = texture(noise, world.zx * vec2(0.09, 0.05) - time * vec2(0.017, 0.006) + swell.ra * 0.06);
    float blur = distance * pixelAngle / max(abs(ray.y), 0.02);
    vec2 shown = clamp(1.2 - blur * vec2(0.06, 0.45), 0.0, 1.0);
    vec2 slope = (swell.ra - 0.5) * shown.x * 0.5 + (chop.ga - 0.5) * shown.y * 0.4;
    vec3 facing = normalize(vec3(slope.x, 1, slope.y));
    vec3 mirrored = reflect(ray, facing);
    mirrored.y = abs(mirrored.y) + 0.07;

    float sunlit = Sunlit(vec3(0, 1, 0));
    vec3 light = Light(facing, 0.4 + 0.6 * sunlit);
    float grazing = 1.0 - clamp(-dot(ray, facing), 0.0, 1.0);
    grazing *= grazing;
    vec3 color = mix(Exposed(paint.rgb * paint.rgb * light), Sky(mirrored), 0.06 + 0.42 * grazing * grazing);
    float crest = smoothstep(0.66, 0.7, swell.g * 0.45 + chop.r * 0.3 + chop.g * 0.25) * shown.y;
    color = mix(color, Exposed(light * 0.8), crest * 0.6);
    color += sunGlow * (smoothstep(0.965, 0.995, dot(normalize(mirrored), toSun)) * sunlit * 0.7);
    pixel = vec4(Framed(Fogged(color, ray, distance)), 1);
})";

// Depth equal to w puts the sky on the far plane, behind all that is nearer. The sight line is
// left unnormalised, since only then does it interpolate correctly between corners.
constexpr const char* SkyVertex = R"(
layout(location = 0) in vec2 corner;
uniform vec3 right, up, forward;
out vec3 sight;
void main() {
    sight = forward + right * corner.x + up * corner.y;
    gl_Position = vec4(corner, 1, 1);
})";

// The view ray is projected onto a flat cloud layer; the 0.22 in the divisor keeps the horizon
// from stretching without end, and cover fades out there too. The uniform clouds lowers the noise
// level at which cloud begins, from 0.74 at 0 to 0.3 at 1. The dither of up to half a colour step
// breaks up bands in the smooth gradient.
constexpr const char* SkyFragment = R"(
in vec3 sight;
uniform vec3 cloudColor, cloudShade;
uniform float clouds, time;

void main() {
    vec3 ray = normalize(sight);
    vec3 color = Sky(ray);
    float sun = dot(ray, toSun);
    color += (sunGlow * 0.5 + 0.3) * (smoothstep(0.9991, 0.9995, sun) + 0.35 * pow(max(sun, 0.0), 240.0));

    vec2 spot = ray.xz / (abs(ray.y) + 0.22) * 0.17 + time * vec2(0.0011, 0.0004);
    vec4 here = texture(noise, spot);
    float fray = (here.g - 0.5) * 0.1 + (texture(noise, spot * 4.3).a - 0.5) * 0.09;
    float depth = here.r + fray - mix(0.74, 0.3, clouds);
    // Thinner cloud above and towards the sun leaves this spot lit.
    float beyond = texture(noise, spot + toSun.xz * 0.012 - ray.xz * 0.02).r;
    vec3 cloud = mix(cloudShade, cloudColor, clamp(0.72 + (here.r - beyond) * 4.5 - depth * 1.3 + fray * 2.0, 0.0, 1.0));
    float cover = smoothstep(0.0, 0.07, depth) * smoothstep(0.015, 0.2, ray.y);
    color = mix(color, cloud, cover * 0.92);

    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
    pixel = vec4(Framed(color) + dither / 255.0, 1);
})";

// Lit and water need no name of their own: they share the plain vertex stage and differ only in
// the main function that MeshFragmentSource appends.
std::string Define(MeshShader kind) {
    switch (kind) {
        case MeshShader::Reveal: return "#define REVEAL\n";
        case MeshShader::Outline: return "#define OUTLINE\n";
        case MeshShader::Shadow: return "#define SHADOW\n";
        default: return "";
    }
}

}  // namespace

// The shader text goes in as an argument, not as part of the format, because its braces would be
// read as placeholders. An unjointed mesh declares a single pose of 3 vectors instead of 48 poses
// of 144.
std::string MeshVertexSource(MeshShader kind, bool isJointed) {
    return fmt::format("{}{}#define MAX_BONES {}\n{}", Define(kind), isJointed ? "#define JOINTED\n" : "",
                       isJointed ? MaxBones : 1, MeshVertex);
}

// Shadows write depth alone and outlines one flat colour, so neither takes the lighting pieces or
// the inputs they expect. For the others the order of joining matters, since GLSL needs a name
// declared before its use.
std::string MeshFragmentSource(MeshShader kind) {
    if (kind == MeshShader::Shadow) return "void main() {}";
    if (kind == MeshShader::Outline) return "uniform vec4 tint; out vec4 pixel; void main() { pixel = tint; }";
    return Define(kind) + Air + Daylight + (kind == MeshShader::Water ? Water : Lit);
}

std::string SkyVertexSource() {
    return SkyVertex;
}

std::string SkyFragmentSource() {
    return std::string(Air) + SkyFragment;
}

}  // namespace platform
