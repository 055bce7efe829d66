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

    /// The text as a record with Describe. Nothing when it is malformed or `isUsable` refuses it, which standard error
    /// says once for each such text.
    template <class T, class Usable = bool (*)(const T&)>
    std::optional<T> Read(Usable isUsable = [](const T&) { return true; }) const {
        std::string refusal = std::string(_key) + ": it lacks what it needs";
        std::optional<T> parsed = FromJson<T>(Get(), std::string(_key), &refusal);
        if (parsed && !isUsable(*parsed)) parsed.reset();
        Note(parsed ? std::nullopt : std::optional<std::string_view>(refusal));
        return parsed;
    }

    /// As Read, but the last text that passed stands in for a refused one, and at first the built-in one: there is
    /// always a result.
    template <class T, class Usable = bool (*)(const T&)>
    T Parse(Usable isUsable = [](const T&) { return true; }) const {
        if (std::optional<T> parsed = Read<T>(isUsable)) {
            LastUsableText() = Get();
            return *std::move(parsed);
        }
        return FromJson<T>(LastUsableText()).value_or(T{});
    }

private:
    std::string& LastUsableText() const;
    /// Reports a refusal, unless it is of the text last refused since one was taken.
    void Note(std::optional<std::string_view> refusal) const;

    std::string_view _key;
};

}  // namespace game::remote_config
