/*
 * Builds the GLSL of the mesh shaders by joining pieces of text chosen by a MeshShaderKind. In the
 * joined sources Defines comes first, as its macros steer the conditions in the pieces after it,
 * then Posing or Fog, whose functions the main body calls. The vertex and the fragment source must
 * be made for the same kind, or the values passed between them no longer match.
 */
#include "platform/render/passes/mesh_shaders.h"

#include "platform/core/names.h"
#include "platform/render/passes/shadows.h"

namespace platform {
namespace {

// A pose is three rows of a matrix whose last row is left out, hence vec4 * mat3x4. The bone
// arrives as a fraction: 5/127 times 127, plus 0.5, is cut to 5 and gives row 15. lastBone bounds
// it, so vertices of bones beyond those sent follow the last one. The blend shape's shift is
// scaled by the square of w, so a w of 0.5 gives a quarter of morph.
constexpr const char* Posing = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndBone;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 smoothNormal;
layout(location = 4) in vec4 morphShift;
uniform mat4 viewProjection;
uniform vec4 poses[BONES * 3];
uniform float morph, lastBone, fillLevel;
uniform vec3 eye;

#ifdef Scenery
vec3 Local() { return position; }
mat3x4 Pose() { return mat3x4(poses[0], poses[1], poses[2]); }
#else
vec3 Local() { return position + morphShift.xyz * (morphShift.w * morphShift.w * morph); }
mat3x4 Pose() {
    int row = int(min(normalAndBone.w * 127.0, lastBone) + 0.5) * 3;
    return mat3x4(poses[row], poses[row + 1], poses[row + 2]);
}
#endif
)";

// What lies above fillLevel is pressed flat onto it, so a partly filled model writes the depth of
// its filled part without a discard in the fragment shader.
constexpr const char* DepthVertex = R"(
void main() {
    vec3 local = Local();
    local.y = min(local.y, fillLevel);
    gl_Position = viewProjection * vec4(vec4(local, 1) * Pose(), 1);
})";

// Dividing by outlineWidth before normalising and multiplying after it keeps the line even when
// the two widths differ. The factor w cancels the perspective division, so distance does not thin
// the line, and 1e-6 spares a normal with no sideways part from normalising zero.
constexpr const char* OutlineVertex = R"(
uniform vec2 outlineWidth;
void main() {
    mat3x4 pose = Pose();
    vec3 world = vec4(Local(), 1) * pose;
    // Pushed back behind the model, so that only the silhouette shows.
    gl_Position = viewProjection * vec4(world + normalize(world - eye) * 0.3, 1);
    vec2 outwards = (viewProjection * vec4(vec4(smoothNormal.xyz, 0) * pose, 0)).xy / outlineWidth;
    gl_Position.xy += normalize(outwards + 1e-6) * outlineWidth * gl_Position.w;
})";

// paint.a carries the direct light. In the opaque pass color.a marks glow: at 0 the plain albedo
// is kept, with nothing for a shadow to take. Blended counts that mark as full opacity instead.
// Light is held back from 0.62 up: a peak of 1 is scaled by 1 / (1 + 0.38 * 0.72), about 0.79,
// before the root.
constexpr const char* LitVertex = R"(
uniform vec4 tint;
uniform vec3 toSun, sunLight, skyLight, groundLight;
uniform vec2 fog;
uniform float hasGlowMark;
uniform mat4 toLight;
out vec4 paint;
out float haze;
#if defined(Shadowed) || defined(Ripples)
out vec3 place;
#endif
#ifdef Revealing
out float aboveFill;
#endif

void main() {
    mat3x4 pose = Pose();
    vec3 local = Local();
    vec3 world = vec4(local, 1) * pose;
    gl_Position = viewProjection * vec4(world, 1);
    haze = gl_Position.w * fog.x + fog.y;

    vec3 facing = normalize(vec4(normalAndBone.xyz, 0) * pose + 1e-9);
    float sunward = max(dot(facing, toSun), 0.0);
    // The root lifts ground that a low sun only grazes; the slant keeps the faces of the shady side apart.
    float direct = sqrt(sunward) * min(sunward * 5.0, 1.0);
    vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) * (1.0 + 0.16 * facing.x - 0.12 * facing.z);
    vec3 albedo = color.rgb * tint.rgb;
    vec3 light = albedo * albedo * (ambient + sunLight * direct);
#ifndef Scenery
    // Painted tin: a rim and a soft highlight set whatever moves off from the scenery.
    vec3 ray = normalize(world - eye);
    float rim = 1.0 - abs(dot(facing, ray));
    float gleam = max(dot(reflect(ray, facing), toSun), 0.0);
    rim *= rim; gleam *= gleam; gleam *= gleam; gleam *= gleam;
    light += (albedo + 0.15) * (skyLight * (0.04 + rim * rim * 0.3) + sunLight * (gleam * direct * 0.12));
#endif
    // Only the brightest surfaces are held back, by their brightest channel so that they keep their hue.
    float peak = max(light.r, max(light.g, light.b));
    light *= 1.0 / (1.0 + max(peak - 0.62, 0.0) * 0.72);
    paint = mix(vec4(albedo, 0), vec4(sqrt(light), direct), mix(1.0, color.a, hasGlowMark));

#if defined(Blended)
    paint.a = max(color.a, hasGlowMark) * tint.a;
#elif defined(Shadowed)
    place = mat3(toLight) * world;
#elif defined(Ripples)
    place = world;
#endif
#ifdef Revealing
    aboveFill = local.y - fillLevel;
#endif
})";

// Clearness is 1 at a depth of 0, 0.325 at 0.5 and 0 at 1. The clamp is left to the pixel, as
// clamped corners would distort the haze across a large triangle.
constexpr const char* Fog = R"(
in vec4 paint;
in float haze;
uniform vec3 fogColor;
out vec4 pixel;

float Clearness() {
    float depth = clamp(haze, 0.0, 1.0);
    return 1.0 - depth * (1.7 - 0.7 * depth);
}
)";

// With ghost at 0 the part up to fillLevel is kept, at 1 the part above it, so the two never
// overlap. Blended output is already multiplied by its alpha, which the blend function must allow
// for.
constexpr const char* LitFragment = R"(
#ifdef Shadowed
in vec3 place;
#endif
#ifdef Revealing
in float aboveFill;
uniform float ghost, seamWidth;
#endif

void main() {
    vec4 color = paint;
#ifdef Revealing
    if ((aboveFill > 0.0) != (ghost > 0.5)) discard;
    if (!gl_FrontFacing) color = vec4(color.rgb * 0.6, 0);
    color.rgb = mix(color.rgb, vec3(1, 0.85, 0.4), step(-seamWidth, aboveFill));
    color = mix(color, vec4(vec3(0.5, 0.72, 0.9) + paint.g * 0.25, 0.4), ghost);
#endif
    float clearness = Clearness();
    color.rgb = mix(fogColor, color.rgb, clearness);
#if defined(Blended)
    pixel = vec4(color.rgb, 1) * color.a;
#elif defined(Shadowed)
    pixel = vec4(color.rgb * Shade(place, color.a * clearness * clearness), 1);
#else
    pixel = vec4(color.rgb, color.a * clearness * clearness);
#endif
})";

// The colour is premultiplied, so scaling all of it by Clearness lets the water below show through
// in the distance. On calm water the cover runs from 0.14 looking straight down to 0.42 at the
// horizon. The sun's glint is added to the colour but not to alpha, so it only brightens.
constexpr const char* RipplesFragment = R"(
in vec3 place;
uniform vec3 eye, toSun, zenith, sunGlow;
uniform sampler2D noise;
uniform float time;

void main() {
    vec3 ray = normalize(place - eye);
    vec4 swell = texture(noise, place.xz * vec2(0.021, 0.034) + time * vec2(0.004, 0.007));
    vec4 chop = texture(noise, place.zx * vec2(0.09, 0.05) - time * vec2(0.017, 0.006) + swell.ra * 0.06);
    // Each layer fades out before it is finer than a pixel.
    vec2 shown = clamp(1.2 - length(fwidth(place.xz)) * vec2(0.06, 0.45), 0.0, 1.0);
    vec2 slope = (swell.ra - 0.5) * shown.x * 0.5 + (chop.ga - 0.5) * shown.y * 0.4;
    vec3 mirrored = reflect(ray, normalize(vec3(slope.x, 1, slope.y)));
    float steep = min(abs(mirrored.y), 1.0);
    float grazing = (1.0 - steep) * (1.0 - steep);

    vec4 color = vec4(mix(fogColor, zenith * 0.8, min(steep * 2.6, 1.0)), 1) * (0.14 + 0.28 * grazing);
    float crest = smoothstep(0.63, 0.67, swell.g * 0.45 + chop.r * 0.3 + chop.g * 0.25) * shown.y;
    color = mix(color, vec4(fogColor * 0.5 + paint.ggg * 0.7, 1), crest * 0.6);
    color.rgb += sunGlow * (smoothstep(0.982, 1.0, dot(mirrored, toSun)) * 0.5);
    pixel = color * Clearness();
})";

// EnumName supplies the macro, so a renamed value of MeshShading must be renamed in the sources
// above too.
std::string Defines(MeshShaderKind kind) {
    return fmt::format("#define {}\n#define BONES {}\n{}{}", EnumName(kind.shading), kind.isScenery ? 1 : MaxBones,
                       kind.isScenery ? "#define Scenery\n" : "", kind.isRevealing ? "#define Revealing\n" : "");
}

}  // namespace

std::string MeshVertexSource(MeshShaderKind kind) {
    const std::string head = Defines(kind) + Posing;
    if (kind.shading == MeshShading::Depth) return head + DepthVertex;
    return head + (kind.shading == MeshShading::Outline ? OutlineVertex : LitVertex);
}

std::string MeshFragmentSource(MeshShaderKind kind) {
    switch (kind.shading) {
        case MeshShading::Depth: return "void main() {}";
        case MeshShading::Outline: return "uniform vec4 outline; out vec4 pixel; void main() { pixel = outline; }";
        case MeshShading::Ripples: return Defines(kind) + Fog + RipplesFragment;
        // The shadow source stands ahead of LitFragment because GLSL needs Shade declared before
        // it is called.
        default: return Defines(kind) + Fog + Shadows::ShaderSource() + LitFragment;
    }
}

}  // namespace platform
