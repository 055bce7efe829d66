/*
 * Lights the solids' picture in one pass over the screen, finding each pixel's place in the world
 * from its depth. `Draw` binds the colours and depths, then draws two bands: the lower with the
 * full shader, the upper with one that leaves out the mottling. Both bands take the same uniforms,
 * and the caller's `prepare` adds its own to each shader.
 */
#include "platform/render/passes/finishing_pass.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

// Bound once for both bands, so `prepare` must leave these two units as they are.
constexpr int ColorUnit = 0, DepthUnit = 5;
/// The depth is that of one sample, a little off the pixel's middle; so a pixel counts as this much nearer the sun.
constexpr float BiasPixels = 1.5F;

// `sight` is not normalised: times the depth along the view, it gives the offset from the eye. The
// bias is multiplied by that depth too, and so grows as a pixel's footprint does: 1.5 pixels at a
// focal length of 1000 come to 0.03 at a distance of 20.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec2 corner;
uniform vec3 right, up, forward;
uniform mat4 toLight;
uniform float bias;
out vec2 screen;
out vec3 sight, sightInLight;

void main() {
    screen = corner;
    sight = forward + right * corner.x + up * corner.y;
    sightInLight = mat3(toLight) * sight - vec3(0, 0, bias);
    gl_Position = vec4(corner, 0, 1);
})";

// Alpha is not opacity here: it goes to `Shade`, and below 1/8 it weakens the mottling. With
// `ReadsSamples` the textures must have four samples; colours are averaged, but depth comes from
// the first. The flash falls to (1 - 0.25)² = 0.56 of its strength at half its range. The
// vignette's `edge` is 1 at the middle of a side and 2 in a corner, which is thus darkened four
// times as much.
constexpr const char* FragmentSource = R"(
in vec2 screen;
in vec3 sight, sightInLight;
uniform sampler2D noise;
uniform vec3 eye, eyeInLight, flashColor;
uniform vec4 flash;
uniform vec2 depthToInverse;
uniform float grain, vignette;
out vec4 pixel;

#ifdef ReadsSamples
uniform sampler2DMS colors, depths;
vec4 Color(ivec2 at) {
    return (texelFetch(colors, at, 0) + texelFetch(colors, at, 1) + texelFetch(colors, at, 2) +
            texelFetch(colors, at, 3)) * 0.25;
}
#else
uniform sampler2D colors, depths;
vec4 Color(ivec2 at) { return texelFetch(colors, at, 0); }
#endif

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 color = Color(at);
    float depth = texelFetch(depths, at, 0).r;
    gl_FragDepth = depth;
    float distance = 1.0 / (depth * depthToInverse.x + depthToInverse.y);
    vec3 shade = Shade(eyeInLight + sightInLight * distance, color.a);

    vec3 offset = sight * distance;
    vec3 fromFlash = offset - flash.xyz;
    float reach = max(1.0 - dot(fromFlash, fromFlash) * flash.w, 0.0);
    shade += flashColor * (reach * reach);

#ifdef Lofty
    float stain = 0.0;
#else
    // Only level faces are mottled, since a soldier would slide through the pattern. Each layer of it fades out before
    // it is finer than a pixel.
    vec3 change = fwidth(offset);
    float blur = change.x + change.z;
    vec3 shown = clamp(1.25 - blur * vec3(0.8, 4.0, 13.0), 0.0, 1.0);
    vec3 mottle = texture(noise, (eye.xz + offset.xz) * 0.11).rgb - 0.5;
    mottle.r = clamp(mottle.r * 5.0, -0.5, 0.5);
    float stain = dot(mottle * shown, vec3(0.045, 0.085, 0.09)) * clamp(1.3 - change.y * 5.0 / (blur + 1e-6), 0.0, 1.0);
#endif

    float edge = dot(screen, screen);
    pixel = vec4(color.rgb * shade * (1.0 + stain * grain * min(color.a * 8.0, 1.0) - vignette * edge * edge), 1);
})";

void SetUniforms(Shader& shader, const View& view, const DrawList& list, const ViewTarget& target) {
    view.SetRays(shader);
    shader.Set("colors", ColorUnit);
    shader.Set("depths", DepthUnit);
    // One over the distance is linear in depth: 0 gives the near plane and 1 the far one. With
    // planes at 0.5 and 100, a depth of 0.9 gives 2 - 0.9 * 1.99 = 0.209, so a distance of about
    // 4.8.
    shader.Set("depthToInverse", Vec2(1 / view.farClip - 1 / view.nearClip, 1 / view.nearClip));
    shader.Set("eyeInLight", Vec3(target.shadows.ToLight() * Vec4(view.position, 1)));
    shader.Set("bias", BiasPixels / view.focalLength);
    const EffectLight& flash = list.flash;
    // Relative to the eye, as the shader's offsets are. The floor keeps a range of zero from
    // dividing by zero.
    shader.Set("flash", Vec4(flash.position - view.position, 1 / std::max(flash.range * flash.range, 1e-4F)));
    shader.Set("flashColor", flash.color);
    shader.Set("grain", list.atmosphere.grain);
    shader.Set("vignette", list.vignette);
}

}  // namespace

FinishingPass::FinishingPass()
    : _shader(VertexSource, Shadows::ShaderSource() + FragmentSource),
      _loftyShader(VertexSource, "#define Lofty\n" + Shadows::ShaderSource() + FragmentSource),
      _grid({1, 1}) {}

void FinishingPass::Draw(const View& view, const DrawList& list, ViewTarget& target,
                         const std::function<void(Shader&)>& prepare, DrawStats& stats) {
    const RenderTarget& solids = target.Solids();
    target.pictureWithDepth.Bind();
    solids.Colors()->Bind(ColorUnit);
    solids.Depths()->Bind(DepthUnit);
    const float top = std::max(target.shadows.TopOfMoving(), view.HorizonTop());
    // Even, since pixels share their look-ups in squares of four.
    const int split = std::min(2 * CeilToInt(InverseLerp(-1, 1, top) * view.size.y / 2), view.size.y);
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [shader, from, to] : {std::tuple(&_shader, 0, split), {&_loftyShader, split, view.size.y}}) {
        if (from == to) continue;
        // Uniforms belong to one program, so both shaders need the full set.
        shader->Use();
        SetUniforms(*shader, view, list, target);
        prepare(*shader);
        glScissor(0, from, view.size.x, to - from);
        _grid.Draw(stats);
    }
    // Left on, it would cut whatever is drawn next to the last band.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform
