/*
 * Ties a mesh's bones to the objects below a model and gives the matrices that place them.
 * `BindBones` runs at creation and after each change of model, noting the rest poses; `PoseBones`
 * later combines those with where the bones stand now. Enabling either component lists it with the
 * `Stage`, and disabling takes it off again.
 */
#include "platform/render/model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/model/model_library.h"
#include "platform/render/passes/mesh_shaders.h"
#include "platform/render/stage.h"

namespace platform {
namespace {

/// From local poses alone, since the model itself may be created at a scale of zero.
Mat4 PoseBelow(const Object* object, const Object* ancestor) {
    // Each step up puts the parent's placement on the left, so a point passes through the nearest
    // object first. The ancestor's own placement is left out, and the object must lie below it,
    // since the loop ends only there.
    Mat4 pose(1);
    for (; object != ancestor; object = object->Parent()) {
        const Mat4 placed = glm::translate(Mat4(1), object->LocalPosition()) * glm::mat4_cast(object->LocalRotation());
        pose = glm::scale(placed, object->LocalScale()) * pose;
    }
    return pose;
}

}  // namespace

REGISTER_COMPONENT(Model);
REGISTER_COMPONENT(OutlineEffect);

void Model::Describe(Fields& fields) {
    fields.Add("model", _path);
    fields.Add("static", isStatic);
    fields.Add("tint", tint);
    fields.Add("castsShadow", castsShadow);
    fields.Add("blendShapeWeight", blendShapeWeight);
    fields.Add("fillRate", _fillRate);
}

void Model::Check() const {
    if (GetMesh() && std::ssize(GetMesh()->bones) > MaxBones) {
        throw ContentError(fmt::format("the model {} has more than {} bones", _path, MaxBones));
    }
}

void Model::OnCreate() {
    BindBones();
}

void Model::OnEnable() {
    Use<Stage>().models.push_back(this);
}

void Model::OnDisable() {
    std::erase(Use<Stage>().models, this);
}

void Model::SetModel(std::string path) {
    _path = std::move(path);
    // Cleared before binding, which would otherwise read the bones of the old mesh.
    _mesh = nullptr;
    BindBones();
}

const std::shared_ptr<const Mesh>& Model::GetMesh() const {
    if (!_mesh && !_path.empty()) _mesh = Use<ModelLibrary>().Get(_path);
    return _mesh;
}

void Model::SetFloat(std::string_view name, float value) {
    if (name == "_FillRate") _fillRate = value;
}

void Model::BindBones() {
    const std::vector<Joint> earlier = std::exchange(_joints, {});
    // Scenery is spared from being built in a game that is never drawn.
    if (isStatic || GetObject().ChildCount() == 0 || !GetMesh()) return;
    for (const std::string& name : GetMesh()->bones) {
        Object* bone = name.empty() ? nullptr : GetObject().Find(name);
        // A bone that the last model had too may have left its rest pose by now.
        const auto known = std::ranges::find_if(earlier, [&](const Joint& joint) { return joint.object == bone; });
        if (known != earlier.end()) {
            _joints.push_back(*known);
        } else {
            // The inverse takes a vertex into the bone's own space: with the bone at rest 2 up, a
            // vertex 3 up becomes 1 up, and from then on goes where the bone does. A bone without
            // an object still gets an entry, since joints and bones are matched by index.
            _joints.push_back({bone, bone ? glm::inverse(PoseBelow(bone, &GetObject())) : Mat4(1)});
        }
    }
}

void Model::PoseBones(std::vector<Mat4>& poses) const {
    // There is at least one matrix, so a model without joints is placed by its object alone. A
    // bone without an object keeps that same matrix.
    poses.assign(std::max<std::size_t>(_joints.size(), 1), GetObject().WorldMatrix());
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        if (const Object* bone = _joints[i].object) poses[i] = bone->WorldMatrix() * _joints[i].fromRest;
    }
}

void OutlineEffect::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("width", width);
}

void OutlineEffect::OnEnable() {
    Use<Stage>().outlines.push_back(this);
}

void OutlineEffect::OnDisable() {
    std::erase(Use<Stage>().outlines, this);
}

}  // namespace platform
