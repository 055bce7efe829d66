/*
 * Draws a tiny made-up scene per call, each with its own mix of surface, scenery flag, reveal,
 * outline and background, until the table of acts runs out. One counter picks the act and tells
 * when the end is reached. The copies into the window keep a flag of their own and do not depend
 * on the acts.
 */
#include "platform/render/passes/rehearsal.h"

#include <utility>

namespace platform {
namespace {

struct Act {
    Surface surface = Surface::Lit;
    bool isScenery = false, isRevealing = false, isOutlined = false, isOnTransparentGround = false;
};

constexpr Act Acts[] = {
    {.isOnTransparentGround = true},
    {.isScenery = true},
    {},
    {.surface = Surface::Water, .isScenery = true},
    {.surface = Surface::Water},
    {.surface = Surface::Translucent, .isScenery = true},
    {.surface = Surface::Translucent},
    {.isOutlined = true},
    {.isRevealing = true},
    {.isScenery = true, .isOnTransparentGround = true},
    {.isRevealing = true, .isOnTransparentGround = true},
};

constexpr float FieldOfView = 60, NearClip = 1, FarClip = 100, Ahead = 8;

/// Seen from both sides, so that neither the camera nor the sun leaves it out.
Mesh OneTriangle(Surface surface) {
    Mesh mesh;
    mesh.vertices = {{{0, 0, Ahead}}, {{0, 1, Ahead + 1}}, {{1, 0, Ahead}}};
    mesh.indices[static_cast<std::size_t>(surface)] = {0, 1, 2, 2, 1, 0};
    return mesh;
}

}  // namespace

bool Rehearsal::IsOver() const {
    return _next == std::size(Acts);
}

void Rehearsal::DrawNext(ViewRenderer& renderer, ViewTarget& target) {
    // Read unchecked, so the call is valid only while IsOver is false. The counter is already one
    // higher from here on: the second act gets scenery version 2, so a scenery act never has the 0
    // of the others and differs from the scenery act before it.
    const Act& act = Acts[_next++];
    const GpuMesh mesh((MeshLayout(OneTriangle(act.surface))));
    // The list points at the local mesh, so neither may outlive this call.
    DrawList list{.meshes = {{.mesh = &mesh,
                              .poses = {Mat4(1)},
                              .bounds = mesh.bounds,
                              .fillRate = act.isRevealing ? 0.5F : 1,
                              .outlineWidth = act.isOutlined ? 0.01F : 0,
                              .isScenery = act.isScenery}},
                  .sceneryVersion = act.isScenery ? _next : 0};
    if (act.isOnTransparentGround) list.background = Color{0, 0, 0, 0};
    renderer.Draw(View(Vec3(0), NoRotation, FieldOfView, NearClip, FarClip, target.picture.Size()), list, target);
}

void Rehearsal::CopyIntoWindow(const RenderTarget& picture, glm::ivec2 corner) {
    if (std::exchange(_hasCopied, true)) return;
    picture.CopyToWindow(corner, picture.Size());
    picture.CopyToWindow(corner, picture.Size() / 2);
}

}  // namespace platform
