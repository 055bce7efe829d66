#pragma once

#include <optional>
#include <string>

#include "shell/game.h"

namespace game::remote_config {

/// A view of one remote key.
template <class T>
class RemoteValue {
public:
    explicit RemoteValue(Variable<T>& variable) : _variable(&variable) {}

    const T& Get() const { return _variable->Get(); }

    /// `handler` is what Signal::Listen takes. It hears every change, and with `runAtOnce` the present value too.
    template <class O, class F>
    void Subscribe(O* owner, F handler, bool runAtOnce = true) const {
        _variable->OnChanged.Listen(owner, handler);
        if (runAtOnce) Callback<T>(owner, handler)(Get());
    }

    /// `target` takes the value now and at every change.
    void Drive(Variable<T>& target) const {
        Subscribe(&target, [&target](const T& value) { target.Set(value); });
    }

private:
    Variable<T>* _variable;
};

/// A remote key whose value is a JSON text.
class RemoteJson : public RemoteValue<std::string> {
public:
    RemoteJson(Variable<std::string>& variable, std::string_view key) : RemoteValue(variable), _key(key) {}

    /// The text as a record with Describe. When it is malformed, or `isUsable` refuses it, the last text that passed
    /// stands in for it, and at first the built-in one: there is always a result.
    template <class T, class Usable = bool (*)(const T&)>
    T Parse(Usable isUsable = [](const T&) { return true; }) const {
        if (std::optional<T> parsed = FromJson<T>(Get()); parsed && isUsable(*parsed)) {
            LastUsableText() = Get();
            return *std::move(parsed);
        }
        return FromJson<T>(LastUsableText()).value_or(T{});
    }

private:
    std::string& LastUsableText() const;

    std::string_view _key;
};

}  // namespace game::remote_config
