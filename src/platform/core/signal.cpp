/*
 * Calls listeners for as long as their owners live. The Remove methods only clear a listener's
 * Lifetime, and its entry stays in the list, skipped, until the next Add sweeps it out or Clear
 * empties the list.
 */
#include "platform/core/signal.h"

#include <algorithm>

namespace platform {

struct SignalBase::Listener {
    ListenerId id;
    /// Cleared on removal, which a raise in progress then sees.
    Lifetime owner;
    MethodKey method;
    std::function<void(const void*)> call;
};

SignalBase::SignalBase() = default;
SignalBase::~SignalBase() {
    Clear();
}

ListenerId SignalBase::Add(const Owner* owner, MethodKey method, std::function<void(const void*)> call) {
    // One count serves all signals, so an id from one matches no listener of another.
    static std::uint64_t lastId = 0;
    if (!owner) Fatal("a listener needs an owner");
    std::erase_if(_listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
    const auto id = static_cast<ListenerId>(++lastId);
    _listeners.push_back(std::make_shared<Listener>(Listener{id, owner->Life(), method, std::move(call)}));
    return id;
}

void SignalBase::Dispatch(const void* arguments) const {
    // A listener may change the list, or destroy the signal.
    const auto listeners = _listeners;
    // The copied pointers keep each callback alive while it runs. Listeners added meanwhile wait
    // for the next raise; removed ones are skipped.
    for (const auto& listener : listeners) {
        if (listener->owner.IsAlive()) listener->call(arguments);
    }
}

void SignalBase::Remove(ListenerId id) {
    for (const auto& listener : _listeners) {
        if (listener->id == id) listener->owner = {};
    }
}

void SignalBase::Remove(const Owner* owner) {
    for (const auto& listener : _listeners) {
        if (owner && listener->owner == owner->Life()) listener->owner = {};
    }
}

void SignalBase::RemoveMethod(const Owner* owner, MethodKey method) {
    // Searching from the back takes off one registration at a time: a method added twice still has
    // its earlier one after the first removal.
    const auto latest = std::find_if(_listeners.rbegin(), _listeners.rend(), [&](const auto& listener) {
        return owner && listener->owner == owner->Life() && listener->method == method;
    });
    if (latest != _listeners.rend()) (*latest)->owner = {};
}

void SignalBase::Clear() {
    // Emptying the list alone would not stop a raise in progress, which walks its own copy.
    for (const auto& listener : _listeners) listener->owner = {};
    _listeners.clear();
}

bool SignalBase::HasListeners() const {
    return std::any_of(_listeners.begin(), _listeners.end(), [](const auto& l) { return l->owner.IsAlive(); });
}

}  // namespace platform
