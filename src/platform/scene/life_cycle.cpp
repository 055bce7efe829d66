/*
 * Drives components from creation to deletion. Wake makes them run, which queues them for
 * RunStarts, and that in turn puts them on the update lists. Destruction is only queued during the
 * frame; RunDestruction then retires everything doomed before it deletes anything, so OnDestroy
 * can still reach its neighbours.
 */
#include "platform/scene/life_cycle.h"

#include "platform/core/time.h"

namespace platform {

void LifeCycle::Wake(Object& root) {
    const std::vector<Component*> components = root.GetAllInChildren<Component>(true);
    for (Component* component : components) component->OnCreate();
    // Set only after every OnCreate. Until then RefreshRunning treats the component as not
    // running, so SetEnabled inside OnCreate brings no early OnEnable.
    for (Component* component : components) component->_isCreated = true;
    for (Component* component : components) component->RefreshRunning();
}

void LifeCycle::RunStarts() {
    // By index: a call may add to the list.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i];
        // One that was disabled meanwhile is dropped here and queued again when it next runs. One
        // queued twice is started once.
        if (!component || !component->_isRunning || component->_isStarted) continue;
        component->_isStarted = true;
        _updating.emplace_back(component);
        _lateUpdating.emplace_back(component);
        component->OnStart();
    }
    _starting.clear();
}

void LifeCycle::RunUpdates() {
    // The base Update clears the flag when first called, so a type without an override leaves the
    // list on the next pass.
    std::erase_if(_updating, [](const Ref<Component>& component) { return !component || !component->_wantsUpdate; });
    for (const Ref<Component>& component : _updating) {
        if (component->_isRunning) component->Update();
    }
}

void LifeCycle::RunLateUpdates() {
    std::erase_if(_lateUpdating,
                  [](const Ref<Component>& component) { return !component || !component->_wantsLateUpdate; });
    for (const Ref<Component>& component : _lateUpdating) {
        if (component->_isRunning) component->LateUpdate();
    }
}

void LifeCycle::Retire(Component& component) {
    if (component._isDestroyed) return;
    // Set first, so that no hook below can start a routine or get the component running again.
    // OnDisable then comes before OnDestroy.
    component._isDestroyed = true;
    component.StopAllRoutines();
    component.RefreshRunning();
    if (component._isCreated) component.OnDestroy();
}

void LifeCycle::Retire(Object& root) {
    // Again until none is left, since OnDestroy may create objects below the root.
    for (bool isAnyLeft = true; isAnyLeft;) {
        isAnyLeft = false;
        for (Component* component : root.GetAllInChildren<Component>(true)) {
            isAnyLeft |= !component->_isDestroyed;
            Retire(*component);
        }
    }
}

void LifeCycle::RunDestruction() {
    std::erase_if(_timed, [now = Time::PreciseNow()](const Timed& timed) {
        if (timed.object && timed.at <= now) timed.object->Destroy();
        return !timed.object || timed.object->IsDoomed();
    });

    // Every OnDestroy runs before anything is freed, and may doom more.
    std::size_t objects = 0, components = 0;
    while (objects < _doomedObjects.size() || components < _doomedComponents.size()) {
        if (components < _doomedComponents.size()) {
            if (Component* component = _doomedComponents[components++]) Retire(*component);
        } else if (Object* object = _doomedObjects[objects++]) {
            Retire(*object);
        }
    }
    // The exchange leaves empty lists, so anything doomed while freeing waits for the next call.
    for (Component* component : std::exchange(_doomedComponents, {})) {
        if (!component) continue;
        // Taken off its object first, since the object's destructor deletes whatever is still
        // listed.
        std::erase(component->_object->_components, component);
        component->EndLife();
        delete component;
    }
    for (Object* object : std::exchange(_doomedObjects, {})) {
        if (!object) continue;
        // Catches what a later OnDestroy added below this object after it was retired; components
        // already retired are skipped.
        Retire(*object);
        delete object;
    }
}

}  // namespace platform
