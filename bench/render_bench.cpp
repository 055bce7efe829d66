/*
 * Measures drawing at three levels: a full fight on the beach, a plain OpenGL scene that serves as
 * a yardstick, and the cutting of the beach mesh into chunks. Each benchmark builds its own World
 * and prepares its content before the timed loop. The two drawing benchmarks wait for the drawing
 * inside the loop and report triangle counts beside the time, so a slow result can be set against
 * the amount drawn.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "platform/animation/animator.h"
#include "platform/assets/templates.h"
#include "platform/model/model_library.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/geometry/chunked_mesh.h"
#include "platform/render/gpu/render_target.h"
#include "platform/render/gpu/shader.h"
#include "platform/render/gpu/vertex_array.h"
#include "platform/render/graphics.h"
#include "platform/render/model.h"
#include "platform/render/window.h"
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

// The animator is switched off before the bodies become dynamic, so that animation and physics do
// not both drive the same limbs.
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
        // Because 4 and 11 share no factor, i * 4 % 11 gives every enemy a column of its own: i =
        // 0, 1, 2, 3 yield 0, 4, 8, 1, hence x = -4, -0.8, 2.4, -3.2. Depth grows evenly from 18
        // to 43. Another count of enemies needs a fresh look at the factor and at the 5 that
        // centres the row.
        Object* enemy = AddSoldier("figures/default_enemy", {(i * 4 % Enemies - 5) * 0.8F, 0, 18 + i * 2.5F}, 180);
        // Picks i = 0, 4 and 8.
        if (i % 4 == 0) Fell(*enemy);
    }
    Instantiate("effects/fire", {-2, 0, 26}, NoRotation);
    Camera* camera = Object::Create("Camera")->Add<Camera>();
    camera->GetObject().SetPose({0.7F, 2.1F, -3.5F}, Euler(2, 0, 0));
    camera->fieldOfView = static_cast<float>(state.range(0));

    Graphics& graphics = Use<Graphics>();
    graphics.SetDrawing(true);
    int frame = 0;
    // One simulated frame. Effects are created before world.Frame, so they take part in the frame
    // that they were due in, and the wait at the end puts the drawing of that frame into its own
    // time.
    const auto step = [&] {
        if (frame % FramesPerBlast == 0) Instantiate("effects/explosion", {2.5F, 0, 32}, NoRotation);
        if (frame % FramesPerShot == 0) Instantiate("effects/impact_dust", {0, 0.2F, 20}, Euler(-90, 0, 0));
        ++frame;
        world.Frame(1.0F / 60);
        graphics.WaitForRasteriser();
    };
    // Frame 0 runs untimed, which keeps first-frame costs out of the result. It also sets off a
    // blast and a dust puff, so the timed frames 1 to 150 begin with both already under way.
    step();
    DrawStats most;
    for ([[maybe_unused]] auto run : state) {
        step();
        // Each maximum is kept on its own, so the two may come from different frames: 90 calls
        // with 80,000 triangles, then 70 with 95,000, report 90 and 95,000.
        most = {std::max(most.drawCalls, graphics.Stats().drawCalls),
                std::max(most.triangles, graphics.Stats().triangles)};
    }
    state.counters["calls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
}
// The fixed iteration count covers one full blast interval for each field of view. Real time is
// used because processor time of the main thread would miss work done on other threads.
BENCHMARK(BeachFight)->Arg(55)->Arg(10)->Iterations(FramesPerBlast)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A bare scene for scale, with nothing of the game's renderer: 50,000 lit triangles of a rolling field that fills the
/// picture, drawn at 540 x 1110 with four samples a pixel under a shadow map that is kept, then resolved. It tells how
/// fast this machine's rasteriser is, against which the game's frames can be judged.
void BareScene(benchmark::State& state) {
    World world;
    // The context has to exist before the first shader, texture or vertex array is created below.
    Use<Window>().RequireContext();
    constexpr int Side = 158;
    constexpr float Cell = 0.5F;
    const glm::ivec2 size{540, 1110};
    std::vector<Vec3> corners;
    // The bounds are inclusive because 158 cells in a row need 159 corners.
    for (int z = 0; z <= Side; ++z) {
        for (int x = 0; x <= Side; ++x) {
            // Centres the field on x: column 0 lies at -39.5 and column 158 at 39.5, while z runs
            // from 0 to 79.
            const Vec2 at = Vec2(x - Side / 2, z) * Cell;
            corners.emplace_back(at.x, std::sin(at.x * 0.7F) * std::cos(at.y * 0.45F) * 0.6F, at.y);
        }
    }
    // Flat faces, each with vertices of its own.
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    // Corners lie row by row with a stride of Side + 1, so the last one, (158, 158), is at 158 *
    // 159 + 158 = 25,280.
    const auto corner = [&](int x, int z) { return corners[z * (Side + 1) + x]; };
    for (int z = 0; z < Side; ++z) {
        for (int x = 0; x < Side; ++x) {
            // Both triangles of a cell wind the same way, so that the cross product below gives
            // normals that point up.
            for (const auto& face : {std::array{corner(x, z), corner(x, z + 1), corner(x + 1, z)},
                                     std::array{corner(x + 1, z), corner(x, z + 1), corner(x + 1, z + 1)}}) {
                const Vec3 normal = Normalized(Cross(face[1] - face[0], face[2] - face[0]));
                for (const Vec3& point : face) {
                    // Positions and normals alternate in one list, so half its size is the number
                    // of the vertex about to be added. This must be read before the two pushes;
                    // the indices then simply run 0, 1, 2 and so on.
                    indices.push_back(static_cast<std::uint32_t>(vertices.size() / 2));
                    vertices.push_back(point);
                    vertices.push_back(normal);
                }
            }
        }
    }
    // The layout mirrors the pushes above: a position at offset 0, then a normal one Vec3 further
    // on.
    VertexArray field(2 * sizeof(Vec3), {{3, AttributeType::Float, 0}, {3, AttributeType::Float, sizeof(Vec3)}});
    field.Upload(std::as_bytes(std::span(vertices)), indices);

    const Mat4 toLight = glm::ortho(-45.0F, 45.0F, -45.0F, 45.0F, -60.0F, 60.0F) *
                         glm::lookAt(Vec3(0, 0, 40), Vec3(0, 0, 40) - Vec3(0.4F, -0.8F, 0.3F), Vec3(0, 0, 1));
    const Mat4 viewProjection = glm::perspective(glm::radians(50.0F), 540.0F / 1110, 0.3F, 200.0F) *
                                glm::lookAt(Vec3(0, 6, -4), Vec3(0, 0, 16), Vec3(0, 1, 0));
    Shader depth(R"(layout(location = 0) in vec3 position; uniform mat4 toLight;
                    void main() { gl_Position = toLight * vec4(position, 1); })",
                 "void main() {}");
    // Multiplying by 0.5 and adding 0.5 takes clip coordinates from -1..1 to the 0..1 of a texture
    // lookup. No division by w is needed, as the light's projection is orthographic. A point in
    // full shadow keeps 0.4 of its light.
    Shader lit(R"(layout(location = 0) in vec3 position; layout(location = 1) in vec3 normal;
                  uniform mat4 viewProjection, toLight; out vec3 light; out vec3 place;
                  void main() {
                      gl_Position = viewProjection * vec4(position, 1);
                      place = (toLight * vec4(position, 1)).xyz * 0.5 + 0.5;
                      light = vec3(0.55, 0.6, 0.4) * (0.3 + max(dot(normal, normalize(vec3(-0.4, 0.8, -0.3))), 0.0));
                  })",
               R"(in vec3 light; in vec3 place; uniform sampler2DShadow shadow; out vec4 pixel;
                  void main() { pixel = vec4(light * (0.4 + 0.6 * texture(shadow, place - vec3(0, 0, 0.002))), 1); })");
    DrawStats stats;
    // Depth only, without a colour texture, which is why the fragment shader of this pass is
    // empty. The pass runs once, before timing, and the loop only reads its result.
    RenderTarget shadow(nullptr, std::make_shared<Texture>(glm::ivec2(2048), TextureFormat::Shadow));
    shadow.Bind();
    glEnable(GL_DEPTH_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    depth.Use();
    depth.Set("toLight", toLight);
    field.Draw(0, indices.size(), stats);

    RenderTarget samples(size);
    RenderTarget picture(std::make_shared<Texture>(size, TextureFormat::Rgba), nullptr);
    for ([[maybe_unused]] auto run : state) {
        samples.Bind();
        glClearColor(0.6F, 0.7F, 0.8F, 1);
        // Depth has to be cleared as well: with GL's default test, the same field drawn again at
        // equal depth would be rejected and later iterations would shade nothing.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        lit.Use();
        lit.Set("viewProjection", viewProjection);
        lit.Set("toLight", toLight);
        lit.Set("shadow", 0);
        shadow.Depths()->Bind(0);
        field.Draw(0, indices.size(), stats);
        samples.CopyTo(picture);
        // GL calls may return before their work is done. Without this wait the loop would time
        // little more than the issuing of commands.
        glFinish();
    }
    // The count for one iteration: 158 * 158 cells of two triangles make 49,928.
    state.counters["triangles"] = static_cast<double>(indices.size()) / 3;
}
BENCHMARK(BareScene)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The renderer's share of loading a mission.
void ChunkBeach(benchmark::State& state) {
    World world;
    const std::shared_ptr<const Mesh> beach = Use<ModelLibrary>().Get("environments/beach");
    // The mesh is fetched before the loop, so only the building and destruction of the chunks is
    // timed.
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(ChunkedMesh(*beach));
}
BENCHMARK(ChunkBeach)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
