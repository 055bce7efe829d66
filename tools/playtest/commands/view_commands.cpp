// For looking at content on its own. At the top of a script these keep the game from starting; later they act on the
// running game, whose own camera they take over.

#include "platform/assets/content.h"
#include "platform/assets/templates.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/model.h"
#include "platform/render/model_picture.h"
#include "platform/render/stage.h"
#include "platform/scene/scenes.h"
#include "tools/playtest/command.h"

namespace playtest {
namespace {

// Has to exceed the priority of the game's own cameras for the view to take over from them.
constexpr int AboveEveryCamera = 1'000'000;
constexpr float FitFieldOfView = 25, FitPitch = 15, FitYaw = 215;
/// Anything wider is taken for the ground, and not fitted into the picture.
constexpr float GroundWidth = 150;

// Its width of 1200 is well over GroundWidth, so "view fit" leaves this ground out.
constexpr std::string_view GroundRecipe = R"({ "box": [1200, 1, 1200], "at": [0, -1, 0], "color": "#A89F7C" })";

// What the view commands share from one to the next: the parent of everything on show, the camera,
// and a light for when no scene brings one. The parent and the camera are made when first asked
// for, and again if their references have become empty.
struct Viewer final : Module {
    Object& Exhibits() {
        if (!exhibits) exhibits = Object::Create("Exhibits");
        return *exhibits;
    }

    Camera& GetCamera() {
        if (!camera) camera = Object::Create("ViewCamera")->Add<Camera>();
        camera->priority = AboveEveryCamera;
        return *camera;
    }

    Ref<Object> exhibits;
    Ref<Camera> camera;
    Ref<Environment> light;
};

// The view commands that show or frame something get the viewer through here, so that the boot is
// skipped whichever of them comes first in a script.
Viewer& Open(Driver& driver) {
    driver.SkipBoot();
    return Use<Viewer>();
}

Vec3 Point(Arguments& arguments) {
    // Braces guarantee evaluation from left to right, so the numbers are read as X, Y, Z.
    // Arguments in parentheses would have no such order.
    return {arguments.Number(), arguments.Number(), arguments.Number()};
}

void Place(Object& object, Arguments& arguments) {
    // Each part is optional: with nothing left the object stays as it was made, three numbers move
    // it, and a fourth turns it about the vertical axis.
    if (!arguments.IsEmpty()) object.SetPosition(Point(arguments));
    if (!arguments.IsEmpty()) object.SetRotation(Euler(0, arguments.Number(), 0));
}

Object& AddModel(Viewer& viewer, const std::string& path, bool isStatic) {
    // Named after the last part of the path: "props/crate" gives "crate". Without a slash, rfind
    // returns npos, adding 1 wraps to 0, and the whole path is the name.
    Object* object = Object::Create(path.substr(path.rfind('/') + 1), &viewer.Exhibits());
    Model* model = object->Add<Model>();
    model->isStatic = isStatic;
    model->SetModel(path);
    model->GetMesh();
    return *object;
}

/// Every vertex of the exhibits as they are posed now.
Mesh PosedExhibits(Viewer& viewer) {
    Mesh posed;
    std::vector<Mat4> poses;
    for (const Model* model : viewer.Exhibits().GetAllInChildren<Model>()) {
        // The width is that of the mesh's own bounds, before any pose is applied. Models without a
        // mesh are passed over first, as the bounds need one.
        if (!model->GetMesh() || model->GetMesh()->bounds.Size().x > GroundWidth) continue;
        model->PoseBones(poses);
        for (const MeshVertex& vertex : model->GetMesh()->vertices) {
            // A vertex whose bone has no pose follows the first one, so there must be at least one
            // pose for each model with vertices.
            posed.vertices.push_back({poses[vertex.bone < poses.size() ? vertex.bone : 0] * Vec4(vertex.position, 1)});
        }
    }
    // Framing needs at least one vertex, so an empty stage, or one with nothing but ground, ends
    // here.
    if (posed.vertices.empty()) Fail("there is no model to fit into the picture");
    return posed;
}

}  // namespace

PLAYTEST_PREPARATION("view scene", "PATH") {
    Open(driver);
    Use<Scenes>().Load(arguments.Word());
}

PLAYTEST_PREPARATION("view template", "PATH [X Y Z [YAW]]") {
    Object* object = Instantiate(arguments.Word(), &Open(driver).Exhibits());
    Place(*object, arguments);
    // Comes after Place, so that an object which was inactive until now starts where it is meant
    // to stand.
    object->SetActive(true);
    if (auto* effect = object->Get<ParticleEmitter>()) effect->Play();
}

PLAYTEST_PREPARATION("view model", "PATH [X Y Z [YAW]]") {
    // AddModel's arguments take the path before Place runs, which leaves just the numbers for it.
    Place(AddModel(Open(driver), arguments.Word(), false), arguments);
}

PLAYTEST_PREPARATION("view scenery", "PATH [X Y Z [YAW]]") {
    Place(AddModel(Open(driver), arguments.Word(), true), arguments);
}

PLAYTEST_PREPARATION("view ground", "") {
    // The recipe has to be provided before AddModel asks for the model by name.
    Use<Content>().Provide("models/viewer_ground", GroundRecipe);
    AddModel(Open(driver), "viewer_ground", true);
}

PLAYTEST_PREPARATION("view clear", "") {
    Object& exhibits = Open(driver).Exhibits();
    exhibits.SetActive(false);
    exhibits.Destroy();
    // Clearing the reference makes the next Exhibits() create a new parent at once, whenever the
    // old one really goes. The camera and the light are kept.
    Use<Viewer>().exhibits = nullptr;
}

PLAYTEST_PREPARATION("view from", "X Y Z at X Y Z [FOV]") {
    Camera& camera = Open(driver).GetCamera();
    camera.GetObject().SetPosition(Point(arguments));
    // Read only to get past the word between the two points.
    arguments.Choice({"at"});
    camera.GetObject().LookAt(Point(arguments));
    // The default comes from a fresh camera, so the narrow view that "view fit" sets does not
    // linger when no field of view is given.
    camera.fieldOfView = arguments.Number(Camera().fieldOfView);
}

PLAYTEST_PREPARATION("view fit", "[PITCH YAW [ZOOM]]") {
    Viewer& viewer = Open(driver);
    Mesh posed = PosedExhibits(viewer);
    posed.icon.rotation = {arguments.Number(FitPitch), arguments.Number(FitYaw), 0};
    posed.icon.zoom = arguments.Number(1);
    Camera& camera = viewer.GetCamera();
    camera.fieldOfView = FitFieldOfView;
    // The distance is worked out for FitFieldOfView, so the camera must have that same field of
    // view, and the screen's present size. Only the position is taken from the result; the
    // rotation is the one asked for.
    camera.GetObject().SetPose(FrameModel(posed, glm::ivec2(camera.ScreenSize()), FitFieldOfView).position,
                               Euler(posed.icon.rotation));

    // Without a scene's light, the sun goes round with the camera.
    if (!viewer.light && Use<Stage>().environments.empty()) viewer.light = Object::Create("Light")->Add<Environment>();
    // Set again at each fit, so the sun follows a new yaw. Only the viewer's own light is touched,
    // and a scene's environment stays as it is.
    if (viewer.light) viewer.light->atmosphere.sunAzimuth = Atmosphere::Studio(posed.icon.rotation.y).sunAzimuth;
}

}  // namespace playtest
