/*
 * Implements the object tree: ownership, activity, poses and lookup by path. A parent owns its
 * children and components through raw pointers, and the top of each tree is a scene's holder, the
 * one object with _scene set. Changes to a pose only mark the subtree stale, and RefreshPose
 * recomputes the world values later. Activity is instead pushed down at once by RefreshActive.
 * Destroy only queues the object; LifeCycle deletes it at the end of the frame.
 */
#include "platform/scene/object.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/time.h"
#include "platform/core/variable_table.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

std::uint64_t NewId() {
    static std::uint64_t last = 0;
    return ++last;
}

// A zero scale cannot be undone, so that axis gives 0 rather than an infinity or NaN that would
// spread through the poses.
Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0 ? 0 : value[axis] / by[axis];
    return value;
}

// Breadth first: a match among the direct children beats any deeper one, and among equals the
// child of the earlier parent wins. The starting object itself is not considered.
Object* FindShallowest(const Object& from, std::string_view name) {
    std::vector<const Object*> queue{&from};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Object* child : queue[i]->Children()) {
            if (child->Name() == name) return child;
            if (!child->Children().empty()) queue.push_back(child);
        }
    }
    return nullptr;
}

/// Like Parent, but a top object has its scene's holder.
Object* Holder(const Object& object) {
    // The holder itself yields null, which ends the climb in ResolveReference.
    if (Object* parent = object.Parent()) return parent;
    const Scene* scene = object.GetScene();
    return scene && &scene->Root() != &object ? &scene->Root() : nullptr;
}

}  // namespace

Object::Object(std::string name) : _id(NewId()), _name(std::move(name)) {}

// Lives are ended before anything is deleted, for this object and its own components. Each deleted
// child unlinks itself from _children, which is what ends the loop over them.
Object::~Object() {
    EndLife();
    for (Component* component : _components) component->EndLife();
    while (!_children.empty()) delete _children.back();
    while (!_components.empty()) {
        const std::unique_ptr<Component> component(_components.back());
        // Off the list before the pointer goes out of scope, so a component's destructor never
        // runs while it is still listed.
        _components.pop_back();
    }
    Unlink();
}

Object* Object::Create(std::string name, Object* parent) {
    auto* object = new Object(std::move(name));
    // Without a parent it goes under the active scene's holder. Layer and activity are copied from
    // the parent once; a later SetLayer on the parent reaches it only with withChildren.
    object->Link(parent ? parent : &Use<Scenes>().Active().Root());
    object->_layer = object->_parent->_layer;
    object->_isActive = object->_parent->_isActive;
    return object;
}

void Object::Destroy() {
    if (_scene) Fatal("a scene's holder goes only with its scene");
    // A second call finds the flag set, so an object is queued once.
    if (!std::exchange(_isDoomed, true)) Use<LifeCycle>().QueueDestroy(*this);
}

void Object::Destroy(float seconds) {
    Use<LifeCycle>().QueueDestroy(*this, Time::PreciseNow() + seconds);
}
void Object::KeepAcrossScenes() {
    SetParent(&Use<Scenes>().Persistent().Root());
}
std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void Object::SetLayer(int layer, bool withChildren) {
    _layer = layer;
    if (!withChildren) return;
    for (Object* child : _children) child->SetLayer(layer, true);
}

Scene* Object::GetScene() const {
    return _parent ? _parent->GetScene() : _scene;
}

void Object::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActive();
}

void Object::RefreshActive() {
    // The rule kept here: _isActive is true when the object's own flag is on and its parent, if
    // any, is active. If that already holds, nothing below needs a visit.
    if (_isActive == (_isActiveSelf && (!_parent || _parent->_isActive))) return;

    // All flags first, so that no OnEnable or OnDisable sees a tree that is half switched.
    std::vector<Component*> affected;
    const auto flip = [&affected](const auto& self, Object& object) -> void {
        object._isActive = !object._isActive;
        affected.insert(affected.end(), object._components.begin(), object._components.end());
        for (Object* child : object._children) {
            // A child switched off by its own flag is inactive whatever its parents do, so its
            // whole subtree keeps its state.
            if (child->_isActiveSelf) self(self, *child);
        }
    };
    flip(flip, *this);
    if (!_isActive) {
        // Routines are stopped before the first OnDisable, and StartRoutine refuses new ones
        // because _isActive is already false. A component that was disabled loses its routines
        // too.
        for (Component* component : affected) component->StopAllRoutines();
    }
    for (Component* component : affected) component->RefreshRunning();
}

void Object::Link(Object* parent) {
    _parent = parent;
    parent->_children.push_back(this);
    MarkPoseStale();
}

void Object::Unlink() {
    if (!_parent) return;
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    // Searched from the back because the destructor deletes the last child first, which is then
    // found at once. The base of a reverse iterator lies one past its element, hence the - 1.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (!parent) parent = &GetScene()->Root();
    if (parent == _parent) return;
    // IsBelow counts an object as below itself, so this also stops it from becoming its own
    // parent.
    if (parent->IsBelow(this)) Fatal("an object cannot be moved below itself: " + Path());

    // Read before Unlink, since world values depend on the old parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    Unlink();
    Link(parent);
    if (keepWorldPose) {
        SetPose(position, rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
        SetLocalScale(DivideOrZero(scale, parent->WorldScale()));
    }
    // The new parent may differ in activity, so OnEnable or OnDisable can run before this returns.
    RefreshActive();
}

bool Object::IsBelow(const Object* ancestor) const {
    return this == ancestor || (_parent && _parent->IsBelow(ancestor));
}

// Takes the path one part at a time. For "Panel/Label" it finds the shallowest "Panel" at any
// depth, then looks for "Label" below that one. It does not go back to try another "Panel" if the
// rest is missing.
Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Object* found = name == "." ? const_cast<Object*>(this) : (name == ".." ? _parent : FindShallowest(*this, name));
    return found && slash != path.npos ? found->Find(path.substr(slash + 1)) : found;
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
    // Too large an index puts it last.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::MarkPoseStale() {
    // Everything below a stale object is stale already.
    if (std::exchange(_isPoseStale, true)) return;
    for (Object* child : _children) child->MarkPoseStale();
}

void Object::RefreshPose() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    // The columns are the rotated axes, each scaled, and then the position: a point is scaled
    // first, then rotated, then moved.
    _world = Mat4(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0), Vec4(axes[2] * _localScale.z, 0),
                  Vec4(_localPosition, 1));
    _worldRotation = _localRotation;
    // Directly under a scene's holder the local pose is the world pose; the holder's own is left
    // out.
    if (_parent && !_parent->_scene) {
        // Has to come before the next line, which reads the parent's cached rotation directly.
        _world = _parent->WorldMatrix() * _world;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    _isPoseStale = false;
    ++_poseVersion;
}

void Object::SetLocalPosition(Vec3 position) {
    SetLocalPose(position, _localRotation);
}
void Object::SetLocalRotation(Quat rotation) {
    SetLocalPose(_localPosition, rotation);
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    // Setting the same pose again costs nothing and leaves the subtree's cached poses valid.
    if (position == _localPosition && rotation == _localRotation) return;
    _localPosition = position;
    _localRotation = rotation;
    MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkPoseStale();
}

// Multiplies axis by axis up the tree, without regard to rotations between the levels.
Vec3 Object::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}
void Object::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? _parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // For unit quaternions the conjugate is the inverse, so this takes the parent's rotation off.
    // Normalising keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::SetForward(Vec3 direction) {
    // A direction without length has no rotation, so the present one stays.
    if (Normalized(direction) != Vec3(0)) SetRotation(LookRotation(direction));
}

// Undoes the parents first, then this object's position, rotation and scale, the reverse of
// RefreshPose. Unrotated at 10 with scale 2, world 14 gives (14 - 10) / 2 = 2.
Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

// The object owns the component from here on.
void Object::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    _components.push_back(component.release());
}

// For a single component, in the same order as LifeCycle::Wake: creation is marked only after
// OnCreate, so OnEnable cannot come before it.
void Object::Wake(Component& component) {
    component.OnCreate();
    component._isCreated = true;
    component.RefreshRunning();
}

LocalVariables* LocalVariables::Around(const Object* object, std::string_view name) {
    while (object && !(object->_locals && object->_locals->Has(name))) object = object->_parent;
    // The nearest object that has the name wins, starting with the given one; null if none does.
    return object ? object->_locals.get() : nullptr;
}

Object* ResolveReference(const Node& node) {
    if (node.IsNull()) return nullptr;
    const std::string_view path = node.AsString();
    const std::string_view first = path.substr(0, path.find('/'));
    // Climbs from the node's scope to the scene's holder and takes the first match, so near
    // objects hide far ones of the same name.
    for (Object* from = node.Scope(); from; from = Holder(*from)) {
        if (Object* found = from->Find(path)) return found;
        if (from->Name() != first) continue;
        // Find looks only below an object, so a path may also begin with the name of the object
        // reached. At "Menu", the path "Menu/Title" becomes a search for "Title".
        if (Object* found = first == path ? from : from->Find(path.substr(first.size() + 1))) return found;
    }
    node.Fail(fmt::format("expected an object \"{}\"", path));
}

}  // namespace platform
