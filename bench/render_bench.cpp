#include <benchmark/benchmark.h>

#include "platform/animation/animator.h"
#include "platform/assets/templates.h"
#include "platform/model/model_library.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/geometry/chunked_mesh.h"
#include "platform/render/graphics.h"
#include "platform/render/model.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr int Enemies = 11, FramesPerBlast = 150, FramesPerShot = 8;

Object* AddSoldier(std::string_view body, Vec3 position, float yaw) {
    Object* soldier = Instantiate(body, position, Euler(0, yaw, 0));
    soldier->Find("weapon")->Add<Model>()->SetModel("weapons/issue/rifle");
    soldier->Get<Animator>()->SetBool("aim", true);
    return soldier;
}

void Fell(Object& soldier) {
    soldier.Get<Animator>()->SetEnabled(false);
    for (RigidBody* body : soldier.GetAllInChildren<RigidBody>()) body->SetKinematic(false);
}

/// The beach with twelve soldiers, three of them fallen, under fire; the argument is the field of view. Budget: 12 ms,
/// 100 calls and 100,000 triangles.
void BeachFight(benchmark::State& state) {
    World world;
    Use<Scenes>().Load("environments/beach");
    AddSoldier("figures/agent_ranger", {0, 0, 0}, 0);
    for (int i = 0; i < Enemies; ++i) {
        Object* enemy = AddSoldier("figures/default_enemy", {(i * 4 % Enemies - 5) * 0.8F, 0, 18 + i * 2.5F}, 180);
        if (i % 4 == 0) Fell(*enemy);
    }
    Instantiate("effects/fire", {-2, 0, 26}, NoRotation);
    Camera* camera = Object::Create("Camera")->Add<Camera>();
    camera->GetObject().SetPose({0.7F, 2.1F, -3.5F}, Euler(2, 0, 0));
    camera->fieldOfView = static_cast<float>(state.range(0));

    Graphics& graphics = Use<Graphics>();
    graphics.SetDrawing(true);
    int frame = 0;
    const auto step = [&] {
        if (frame % FramesPerBlast == 0) Instantiate("effects/explosion", {2.5F, 0, 32}, NoRotation);
        if (frame % FramesPerShot == 0) Instantiate("effects/impact_dust", {0, 0.2F, 20}, Euler(-90, 0, 0));
        ++frame;
        world.Frame(1.0F / 60);
        graphics.WaitForRasteriser();
    };
    step();
    DrawStats most;
    for ([[maybe_unused]] auto run : state) {
        step();
        most = {std::max(most.drawCalls, graphics.Stats().drawCalls),
                std::max(most.triangles, graphics.Stats().triangles)};
    }
    state.counters["calls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
}
BENCHMARK(BeachFight)->Arg(55)->Arg(10)->Iterations(FramesPerBlast)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The renderer's share of loading a mission.
void ChunkBeach(benchmark::State& state) {
    World world;
    const std::shared_ptr<const Mesh> beach = Use<ModelLibrary>().Get("environments/beach");
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(ChunkedMesh(*beach));
}
BENCHMARK(ChunkBeach)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
