/*
 * Makes the shape for a model's collider from the solids of its mesh, or from its bounds if it has
 * none. Shapes are looked up by model path and scale before one is built, so equal colliders get
 * the same object.
 */
#include "platform/model/model_library.h"
#include "platform/physics/bullet/shape.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"

namespace platform {
namespace {

/// Lets the colliders of one model and scale share their shape for as long as any of them lives.
struct ModelShapes final : Module {
    // Weak pointers leave ownership to the users of a shape, so an entry can expire while it is
    // still in the map.
    std::map<std::tuple<std::string, float, float, float>, std::weak_ptr<Shape>> shapes;
};

}  // namespace

REGISTER_COMPONENT(ModelCollider);

void ModelCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("model", model);
}

void ModelCollider::Check() const {
    // The mesh is not used; the call brings out a missing path, for which ModelPath throws.
    Use<ModelLibrary>().Get(ModelPath());
}

const std::string& ModelCollider::ModelPath() const {
    if (!model.empty()) return model;
    const Model* drawn = Get<Model>();
    if (!drawn)
        throw ContentError("the ModelCollider on " + GetObject().Path() + " needs a model or a Model beside it");
    return drawn->Path();
}

std::shared_ptr<Shape> ModelCollider::MakeShape(Vec3 scale) const {
    auto& shapes = Use<ModelShapes>().shapes;
    // The scale is part of the key because it is baked into the shape.
    const std::tuple key{ModelPath(), scale.x, scale.y, scale.z};
    if (const auto found = shapes.find(key); found != shapes.end() && !found->second.expired()) {
        return found->second.lock();
    }
    // Expired entries are cleared only when a new shape has to be made.
    std::erase_if(shapes, [](const auto& entry) { return entry.second.expired(); });
    const std::shared_ptr<const Mesh> mesh = Use<ModelLibrary>().Get(ModelPath());
    std::shared_ptr<Shape> shape = mesh->solids.IsEmpty()
                                       ? Shape::Box(mesh->bounds.Center() * scale, mesh->bounds.Size() * scale)
                                       : Shape::Solids(mesh->solids, scale);
    shapes[key] = shape;
    return shape;
}

}  // namespace platform
