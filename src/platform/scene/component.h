#pragma once

// One frame: input, loads, OnStart, physics steps, Update, routines, tweens, animation, LateUpdate, cameras, effects,
// layout, draw, destruction. Constructors and destructors must touch nothing outside the component: templates are
// also built just to be read or checked, and then no life-cycle call runs.

#include <memory>
#include <vector>

#include "platform/assets/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace platform {

class Component : public Owner {
public:
    /// Lists the authored fields. Every component also has "enabled".
    virtual void Describe(Fields&) {}
    /// Run by the content check on the wired template; throws ContentError for what Describe cannot see.
    virtual void Check() const {}

    Object& GetObject() const { return *_object; }
    template <class T>
    T* Get() const {
        return _object->Get<T>();
    }
    template <class T>
    T* GetInParent() const {
        return _object->GetInParent<T>();
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        return _object->GetInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        return _object->GetAllInChildren<T>(includeInactive);
    }

    bool IsEnabled() const { return _isEnabled; }
    /// A disabled component gets no OnStart, Update or LateUpdate; its routines and listeners go on.
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return _isEnabled && _object->IsActive(); }
    /// This component alone, at the end of the frame.
    void Destroy();

    /// Does nothing on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Inside instantiation, once the whole template is wired, parents first; on inactive objects too.
    virtual void OnCreate() {}
    /// Whenever it becomes, or stops being, active and enabled; the first time after every OnCreate of its template.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first Update and before any routine resumes from a one-frame wait.
    virtual void OnStart() {}
    /// Everything destroyed along with it can still be reached.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class LifeCycle;
    friend class TemplateBuilder;

    // These two take the component off their list, so only those that override them cost anything.
    virtual void Update() { _wantsUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }
    void RefreshRunning();

    Object* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _isEnabled = true, _isCreated = false, _isRunning = false, _isStarted = false, _isDestroyed = false;
    bool _wantsUpdate = true, _wantsLateUpdate = true;
};

/// Gives a component type a static `Instance()`: null until one calls BecomeInstance, and again once that is destroyed.
template <class T>
class Singleton {
public:
    static T* Instance() { return _instance.Get(); }

protected:
    void BecomeInstance() { _instance = static_cast<T*>(this); }

private:
    friend T;
    Singleton() = default;

    static inline Ref<T> _instance;
};

namespace detail {
bool RegisterComponent(std::string_view type, const std::type_info& info, std::unique_ptr<Component> (*make)());
}

/// The name under which its type is registered; empty if it is not.
std::string_view ComponentTypeName(const Component& component);
/// The object that a component's reference field points at, or null: for tools.
Object* FindReferencedObject(Component& component, std::string_view field);

/// Makes a type known to templates; stands in its source file, inside its namespace.
#define REGISTER_COMPONENT(Type)                                                                     \
    [[maybe_unused]] static const bool Is##Type##Registered = ::platform::detail::RegisterComponent( \
        #Type, typeid(Type), []() -> std::unique_ptr<::platform::Component> { return std::make_unique<Type>(); })

}  // namespace platform
