#pragma once

// Features meet through named values and channels instead of calling each other. Each is declared once, with its first
// value, in a file of content/variables/, and takes its type from the code that first asks for it.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/fields.h"
#include "platform/core/signal.h"

namespace platform {

/// What variables, channels and lists have in common.
class SharedItem : public Owner {
public:
    /// Takes the value and notifies as Set does. A channel takes only null.
    virtual void Assign(const Node& value) = 0;
    /// JSON, except that strings and enumerators stand bare.
    virtual std::string ToText() const = 0;
};

template <class T>
class Variable final : public SharedItem {
public:
    explicit Variable(T value = T{}) : _value(std::move(value)) {}

    const T& Get() const { return _value; }
    /// Notifies nobody when it already holds the value.
    void Set(T value) {
        if (!(value == _value)) ForceSet(std::move(value));
    }
    void ForceSet(T value) {
        const T old = std::exchange(_value, std::move(value));
        // A copy, since a listener may set it again.
        const T now = _value;
        OnChanged.Raise(now);
        OnChangedFrom.Raise(old, now);
    }
    /// Whole numbers stop at the ends of their range.
    void Add(T amount)
        requires std::is_arithmetic_v<T>
    {
        if constexpr (std::is_same_v<T, int>) {
            Set(SaturatingAdd(_value, amount));
        } else {
            Set(_value + amount);
        }
    }

    void Assign(const Node& value) override { Set(value.As<T>()); }
    std::string ToText() const override {
        if constexpr (std::is_enum_v<T>) {
            return std::string(EnumName(_value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return _value;
        } else {
            return ToJson(_value);
        }
    }

    Signal<T> OnChanged;
    /// The old value, then the new.
    Signal<T, T> OnChangedFrom;

private:
    T _value;
};

/// Declared with the value null.
template <class... Args>
class Channel final : public SharedItem, public Signal<Args...> {
public:
    void Assign(const Node& value) override {
        if (!value.IsNull()) value.Fail("expected null, as this is used as an event channel");
    }
    std::string ToText() const override { return "null"; }
};

template <class T>
class ValueList final : public SharedItem {
public:
    const std::vector<T>& Items() const { return _items; }
    /// For edits that notify nobody. Adding or removing moves the items: keep keys, not pointers.
    std::vector<T>& Silently() { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    T& operator[](int index) { return _items.at(static_cast<std::size_t>(index)); }
    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
    /// The first match, or null.
    template <class Predicate>
    T* Find(Predicate matches) {
        const auto found = std::find_if(begin(), end(), matches);
        return found == end() ? nullptr : &*found;
    }

    void Add(T item) {
        const T added = _items.emplace_back(std::move(item));
        OnAdded.Raise(added);
        OnChanged.Raise();
    }
    void RemoveAt(int index) {
        const T item = std::move((*this)[index]);
        _items.erase(_items.begin() + index);
        OnRemoved.Raise(item);
        OnChanged.Raise();
    }
    /// Removes the first equal item; false when there is none.
    bool Remove(const T& item) {
        const auto found = std::find(begin(), end(), item);
        if (found == end()) return false;
        RemoveAt(static_cast<int>(found - begin()));
        return true;
    }
    void Replace(std::vector<T> items) {
        _items = std::move(items);
        OnChanged.Raise();
    }
    void Clear() { Replace({}); }

    void Assign(const Node& value) override { Replace(value.As<std::vector<T>>()); }
    std::string ToText() const override { return ToJson(_items); }

    Signal<T> OnAdded;
    Signal<T> OnRemoved;
    Signal<> OnChanged;

private:
    std::vector<T> _items;
};

using IntVariable = Variable<int>;
using FloatVariable = Variable<float>;
using BoolVariable = Variable<bool>;
using StringVariable = Variable<std::string>;
using VectorVariable = Variable<Vec3>;
using EventChannel = Channel<>;
using IntEventChannel = Channel<int>;

namespace detail {

using SharedFactory = std::unique_ptr<SharedItem> (*)();
/// `name` is "money", or "local:health" for a variable of the template around `place`'s scope.
SharedItem& FindShared(std::string_view name, const Node& place, const std::type_info& type, SharedFactory make);

template <class T>
T& FindShared(std::string_view name, const Node& place) {
    return static_cast<T&>(
        FindShared(name, place, typeid(T), []() -> std::unique_ptr<SharedItem> { return std::make_unique<T>(); }));
}

}  // namespace detail

/// `Shared<IntVariable>("money")`. It lives as long as the world. Throws ContentError when the name is not declared or
/// is in use with another type.
template <std::derived_from<SharedItem> T>
T& Shared(std::string_view name) {
    return detail::FindShared<T>(name, Node());
}

/// Shared items by name alone, for tools. Both throw ContentError for an unknown name or an unfit value.
std::string SharedText(std::string_view name);
void SetSharedText(std::string_view name, std::string_view text);

template <std::derived_from<SharedItem> T>
void Read(const Node& node, T*& item) {
    item = node.IsNull() ? nullptr : &detail::FindShared<T>(node.AsString(), node);
}

/// A field that holds either a value of its own (authored as a number or a bool) or a variable (authored by name).
template <class T>
class ValueReference {
public:
    ValueReference(T value = T{}) : _own(value) {}

    Variable<T>& operator*() const { return _shared ? *_shared : _own; }
    Variable<T>* operator->() const { return &**this; }
    void Bind(Variable<T>* variable) { _shared = variable; }

private:
    mutable Variable<T> _own;
    Ref<Variable<T>> _shared;
};

using IntReference = ValueReference<int>;
using FloatReference = ValueReference<float>;
using BoolReference = ValueReference<bool>;

template <class T>
void Read(const Node& node, ValueReference<T>& reference) {
    if (node.IsString()) return reference.Bind(node.As<Variable<T>*>());
    reference->Set(node.As<T>());
}

}  // namespace platform
