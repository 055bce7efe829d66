#include "campaign/checks/stage.h"

#include "combat/props/explosive_environment_controller.h"
#include "combat/props/toxic_barrel_controller.h"
#include "platform/assets/template_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/model.h"

namespace game::level_checks {
namespace {

void Copy(const Collider& original, Object& stand) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&original)) {
        stand.Add<BoxCollider>([&](BoxCollider& copy) {
            copy.center = box->center;
            copy.size = box->size;
        });
    } else if (const auto* shaped = dynamic_cast<const ModelCollider*>(&original)) {
        shaped->Check();
        stand.Add<ModelCollider>([&](ModelCollider& copy) {
            // An empty model name stands for the mesh the object itself renders, so the original
            // must then carry a Model.
            copy.model = shaped->model.empty() ? original.Get<Model>()->Path() : shaped->model;
        });
    }
}

/// A toxic barrel stays when it is empty, and a car that a blast has finished stays whole: no shot clears either.
bool CanStayForGood(const Object& object) {
    return object.GetInParent<props::ToxicBarrelController>() ||
           object.GetInParent<props::ExplosiveEnvironmentController>();
}

}  // namespace

Stage Stage::OfScene(std::string_view path) {
    return Stage(*TemplateBuilder::Build(TemplateBuilder::Expanded(fmt::format("scenes/{}", path)), 0));
}

// Spheres and capsules are left out: only balloons, drums and bodies have them.
Stage::Stage(const Object& inspected) : _root(Object::Create("Stage")) {
    for (const Collider* collider : inspected.GetAllInChildren<Collider>()) {
        const RigidBody* body = collider->Body();
        // A collider without a body counts as fixed, and so does one whose body is scenery.
        if (collider->isTrigger || (body && !body->isScenery)) continue;
        const Object& original = collider->GetObject();
        Object& stand = *Object::Create(original.Name(), _root);
        stand.SetLayer(CanStayForGood(original) ? LayerNamed("Default") : original.Layer());
        stand.SetPose(original.Position(), original.Rotation());
        // The stand hangs directly under the root, so the scales of the original's parents must be
        // folded in: a part scaled 2 under a parent scaled 3 gets 6.
        stand.SetLocalScale(original.WorldScale());
        Copy(*collider, stand);
    }
}

Stage::~Stage() {
    _root->SetActive(false);
    _root->Destroy();
}

}  // namespace game::level_checks
