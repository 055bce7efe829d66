#pragma once

// Listeners name an owner and end with it, so nothing needs to unsubscribe on destruction. They run at once, in the
// order of registration. One added during a raise waits for the next; one removed during a raise is not called.

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/core/owner.h"

namespace platform {

enum class ListenerId : std::uint64_t { None };

namespace detail {

/// Calls a function or a method of `owner`, with the arguments if it takes them and without if it does not.
template <class O, class F, class... Args>
void Invoke([[maybe_unused]] O* owner, F& function, const Args&... args) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        if constexpr (requires { (owner->*function)(args...); }) {
            (owner->*function)(args...);
        } else {
            (owner->*function)();
        }
    } else if constexpr (requires { function(args...); }) {
        function(args...);
    } else {
        function();
    }
}

}  // namespace detail

class SignalBase {
public:
    SignalBase();
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase();

    void Remove(ListenerId id);
    /// Removes every listener of that owner.
    void Remove(const Owner* owner);
    /// Removes the latest registration of that method.
    template <class Method>
    void Remove(const Owner* owner, Method method) {
        RemoveMethod(owner, std::bit_cast<MethodKey>(method));
    }
    void Clear();
    bool HasListeners() const;

protected:
    struct MethodKey {
        std::uintptr_t function = 0;
        std::uintptr_t adjustment = 0;
        bool operator==(const MethodKey&) const = default;
    };
    ListenerId Add(const Owner* owner, MethodKey method, std::function<void(const void*)> call);
    void Dispatch(const void* arguments) const;

private:
    struct Listener;
    void RemoveMethod(const Owner* owner, MethodKey method);
    std::vector<std::shared_ptr<Listener>> _listeners;
};

template <class... Args>
class Signal : public SignalBase {
public:
    /// `Listen(this, &Page::Refresh)` or `Listen(this, [this](int value) {...})`; the arguments may be left out.
    template <class O, class F>
    ListenerId Listen(O* owner, F function) {
        MethodKey method;
        if constexpr (std::is_member_function_pointer_v<F>) method = std::bit_cast<MethodKey>(function);
        return Add(owner, method, [owner, function = std::move(function)](const void* packed) mutable {
            std::apply([&](const Args&... args) { detail::Invoke(owner, function, args...); },
                       *static_cast<const std::tuple<const Args&...>*>(packed));
        });
    }

    void Raise(const Args&... args) const {
        const std::tuple<const Args&...> packed(args...);
        Dispatch(&packed);
    }
};

/// One function that is dropped when its owner is destroyed: `Callback<bool>{this, &Page::OnVideoEnded}`. Calling an
/// empty or ownerless one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <class O, class F>
    Callback(O* owner, F function)
        : _life(owner->Life()), _call([owner, function = std::move(function)](const Args&... args) mutable {
              detail::Invoke(owner, function, args...);
          }) {}

    explicit operator bool() const { return _life.IsAlive(); }
    void operator()(const Args&... args) const {
        // The copy lets the function replace the callback that is running it.
        if (_life.IsAlive()) std::function<void(const Args&...)>{_call}(args...);
    }

private:
    Lifetime _life;
    std::function<void(const Args&...)> _call;
};

}  // namespace platform
