/*
 * Registers component types by name and by type_info, and keeps each component's running state and
 * routines. REGISTER_COMPONENT fills both maps during static initialisation, after which
 * MakeComponent builds from a name and ComponentTypeName goes the other way. Changes to enabling,
 * activity or destruction go through RefreshRunning, while starts and deletion are queued in
 * LifeCycle.
 */
#include "platform/scene/component.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/component_types.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/routine_task.h"

namespace platform {
namespace {

struct ComponentTypes {
    std::map<std::string_view, std::unique_ptr<Component> (*)()> makers;
    /// Hashed: an ordered map would compare mangled names all the way down.
    std::unordered_map<std::type_index, std::string_view> names;
};

// A function's static is built on first use, so registrations from other source files work in
// whatever order they run.
ComponentTypes& Types() {
    static ComponentTypes types;
    return types;
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool shouldRun = _isCreated && !_isDestroyed && IsActiveAndEnabled();
    // The new state is stored before the hooks run, so a hook that calls SetEnabled compares
    // against the current state and the calls stay paired.
    if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
    if (!shouldRun) return OnDisable();
    if (!_isStarted) Use<LifeCycle>().QueueStart(*this);
    OnEnable();
}

void Component::Destroy() {
    Use<LifeCycle>().QueueDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_isDestroyed || !_object->IsActive()) return {};
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const auto task = Use<Routines>().Add(std::move(routine));
    // Kept before the first Resume, so that StopAllRoutines called from the routine's opening
    // stretch reaches it too.
    _routines.emplace_back(task);
    task->Resume();
    return RoutineHandle(task);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

bool detail::RegisterComponent(std::string_view type, const std::type_info& info,
                               std::unique_ptr<Component> (*make)()) {
    if (!Types().makers.emplace(type, make).second) Fatal(fmt::format("two component types are called {}", type));
    Types().names.emplace(info, type);
    return true;
}

std::unique_ptr<Component> MakeComponent(std::string_view type) {
    const auto found = Types().makers.find(type);
    return found == Types().makers.end() ? nullptr : found->second();
}

std::string_view ComponentTypeName(const Component& component) {
    const auto found = Types().names.find(typeid(component));
    return found == Types().names.end() ? std::string_view() : found->second;
}

}  // namespace platform
