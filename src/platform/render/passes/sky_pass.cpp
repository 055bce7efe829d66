/*
 * Paints the sky as one coarse grid over the picture. The vertex shader turns each grid corner
 * into a line of sight and works out gradient, cloud share and noise coordinates there; the
 * fragment shader adds the sun's disc and the clouds. Prepare makes the shader current and sets
 * the rays, and hands it back for the caller's uniforms before Draw.
 */
#include "platform/render/passes/sky_pass.h"

namespace platform {
namespace {

/// Fine enough for the gradient to be worked out at the vertices.
const glm::ivec2 Cells{6, 48};

// `low` is 1 at the horizon and falls quickly with height. sky.a is the most that cloud may cover:
// 0 up to ray.y 0.01, 0.94 from 0.17 on.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec2 corner;
uniform vec3 right, up, forward, toSun, zenith, sunGlow, fogColor;
uniform float time;
out vec4 sky;
out vec3 fromSun;
out vec4 spots;

void main() {
    vec3 ray = normalize(forward + right * corner.x + up * corner.y);
    float low = pow(1.0 - clamp(ray.y, 0.0, 0.999), 5.5);
    float sun = max(dot(ray, toSun) * 0.6 + 0.4, 0.0);
    // Going through a paler blue keeps a warm horizon from greying the sky above it.
    vec3 high = mix(zenith, sqrt(zenith) * 0.98, min(low * 1.5, 1.0));
    high = mix(high, sunGlow, pow(sun, 5.0) * 0.3 + pow(sun, 40.0) * 0.5);
    sky = vec4(mix(high, fogColor, low), smoothstep(0.01, 0.17, ray.y) * 0.94);
    fromSun = ray - toSun;
    spots.xy = ray.xz / (abs(ray.y) + 0.2) * 0.27 + time * vec2(0.0015, 0.0005);
    spots.zw = spots.xy + toSun.xz * 0.012 - ray.xz * 0.026;
    gl_Position = vec4(corner, 1, 1);
})";

// `sun` is a squared distance: the disc is full up to 0.0008 and gone at 0.0012. Cloud begins
// where the noise passes 0.76 with `clouds` at 0, and 0.30 at 1.
constexpr const char* FragmentSource = R"(
in vec4 sky;
in vec3 fromSun;
in vec4 spots;
uniform vec3 cloudColor, cloudShade, sunGlow;
uniform float clouds;
uniform sampler2D noise;
out vec4 pixel;

void main() {
    float sun = dot(fromSun, fromSun);
    vec3 color = sky.rgb + sunGlow * (clamp(3.0 - sun * 2500.0, 0.0, 1.0) * 0.6 + 0.3 / (1.0 + sun * 400.0));

    float here = texture(noise, spots.xy).r;
    float fray = (texture(noise, spots.xy * 3.1).a - 0.5) * 0.17;
    float depth = here + fray - (0.76 - 0.46 * clouds);
    // Thinner cloud above and towards the sun leaves this spot lit.
    float lit = 0.85 + (here - texture(noise, spots.zw).r) * 3.2 - depth * 1.5 + fray * 3.0;
    vec3 cloud = mix(cloudShade, cloudColor, clamp(lit, 0.0, 1.0));
    pixel = vec4(mix(color, cloud, smoothstep(0.0, 0.085, depth) * sky.a), 0);
})";

}  // namespace

SkyPass::SkyPass() : _shader(VertexSource, FragmentSource), _grid(Cells) {}

Shader& SkyPass::Prepare(const View& view) {
    _shader.Use();
    view.SetRays(_shader);
    return _shader;
}

void SkyPass::Draw(const View& view, DrawStats& stats) const {
    const glm::vec2 half = view.HalfExtent();
    const float rise = view.up.y * half.y;
    // The lowest height at which a line of sight can reach the horizon, taken at the side that a
    // roll lifts: 0 for a level camera. A camera on its side or upside down has no such edge, so
    // it gets -1, the whole height.
    _grid.Draw(stats, rise > 0 ? -(view.forward.y + std::abs(view.right.y) * half.x) / rise : -1);
}

}  // namespace platform
