#pragma once

// An object is a named place in a scene's tree, with a pose and components. Look-ups return plain pointers, which are
// good until the end of the frame; whatever is kept longer goes into a Ref.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/node.h"
#include "platform/core/maths.h"
#include "platform/core/names.h"
#include "platform/core/owner.h"

namespace platform {

class Component;
class Scene;
class LocalVariables;

class Object final : public Owner {
public:
    /// An empty active object under `parent`, on its layer, or in the active scene.
    static Object* Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    /// At the end of this frame, with its children. Until then it works as before.
    void Destroy();
    /// After that much game time.
    void Destroy(float seconds);
    bool IsDoomed() const { return _isDoomed; }
    /// Moves it to the top of the scene that is never unloaded.
    void KeepAcrossScenes();

    /// Never reused.
    std::uint64_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Canvas/Page/Button".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer, bool withChildren = false);
    /// Null for an inspected template.
    Scene* GetScene() const;

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Whether it and all its parents are active.
    bool IsActive() const { return _isActive; }
    /// Deactivating ends the routines of everything below it.
    void SetActive(bool isActive);

    Object* Parent() const { return _parent && !_parent->_scene ? _parent : nullptr; }
    /// Null moves it to the top of its scene.
    void SetParent(Object* parent, bool keepWorldPose = true);
    /// True also for itself.
    bool IsBelow(const Object* ancestor) const;
    /// Copy the list before a loop that adds or reorders children.
    const std::vector<Object*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object* Child(int index) const { return _children.at(static_cast<std::size_t>(index)); }
    /// The shallowest object of that name below it, active or not; "A/B" looks for B below A. Null if there is none.
    Object* Find(std::string_view path) const;
    int SiblingIndex() const;
    /// Clamped to the list.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return EulerAngles(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    const Mat4& WorldMatrix() const {
        if (_isPoseStale) RefreshPose();
        return _world;
    }
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const {
        if (_isPoseStale) RefreshPose();
        return _worldRotation;
    }
    /// The product of the scales down to it.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * WorldForward; }
    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Both do nothing for a direction of length zero.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    /// An axis scaled to zero gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }
    /// Differs from an earlier reading whenever the world pose may have changed since.
    std::uint32_t PoseVersion() const {
        if (_isPoseStale) RefreshPose();
        return _poseVersion;
    }

    const std::vector<Component*>& Components() const { return _components; }
    /// `prepare` sets its fields before OnCreate runs; Describe is not called.
    template <class T, class Prepare = void (*)(T&)>
    T* Add(Prepare prepare = [](T&) {}) {
        auto component = std::make_unique<T>();
        T* added = component.get();
        Attach(std::move(component));
        prepare(*added);
        Wake(*added);
        return added;
    }

    /// T is a component type or an interface. Each gives null, or an empty list, when there is none.
    template <class T>
    T* Get() const {
        for (Component* component : _components) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }
    /// From itself upwards, active or not.
    template <class T>
    T* GetInParent() const {
        for (const Object* object = this; object; object = object->_parent) {
            if (T* found = object->Get<T>()) return found;
        }
        return nullptr;
    }
    /// From itself downwards in hierarchy order. Children that are switched off are skipped unless asked for.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* found = Get<T>()) return found;
        for (const Object* child : _children) {
            if (!includeInactive && !child->_isActiveSelf) continue;
            if (T* found = child->GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        CollectBelow(all, includeInactive);
        return all;
    }

private:
    friend class Scene;
    friend class LifeCycle;
    friend class TemplateBuilder;
    friend class LocalVariables;

    explicit Object(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void Wake(Component& component);
    void Link(Object* parent);
    void Unlink();
    void RefreshActive();
    void MarkPoseStale();
    void RefreshPose() const;

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (Component* component : _components) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
    }
    template <class T>
    void CollectBelow(std::vector<T*>& all, bool includeInactive) const {
        Collect(all);
        for (const Object* child : _children) {
            if (includeInactive || child->_isActiveSelf) child->CollectBelow(all, includeInactive);
        }
    }

    Vec3 _localPosition{0}, _localScale{1};
    Quat _localRotation{1, 0, 0, 0};
    mutable Mat4 _world{1};
    mutable Quat _worldRotation{1, 0, 0, 0};
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _isPoseStale = true;
    bool _isActiveSelf = true, _isActive = true, _isDoomed = false;
    int _layer = 0;
    Object* _parent = nullptr;
    /// Both owned; plain pointers so that callers can walk them.
    std::vector<Object*> _children;
    std::vector<Component*> _components;
    /// Set only on a scene's root.
    Scene* _scene = nullptr;
    std::uint64_t _id;
    std::string _name, _tag = "Untagged";
    Node _authored;
    std::unique_ptr<LocalVariables> _locals;
};

/// Resolves an authored reference from the node's scope; fails when it finds nothing. Null for a null node.
Object* ResolveReference(const Node& node);

template <class T>
void Read(const Node& node, Ref<T>& reference) {
    Object* object = ResolveReference(node);
    if constexpr (std::is_same_v<T, Object>) {
        reference = object;
    } else {
        reference = object ? object->Get<T>() : nullptr;
        if (object && !reference) node.Fail("expected a " + std::string(TypeName<T>()) + " on " + object->Path());
    }
}

}  // namespace platform
