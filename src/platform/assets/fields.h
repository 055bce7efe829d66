#pragma once

// A component, a data asset or a plain record lists its fields once, in `void Describe(Fields&)`. The same list reads
// it from content, and reads and writes it as a save record.
//
// A field may be: bool, a number, std::string, an enum class (by name or number), Vec2, Vec3 (a single number fills
// every axis), Quat (Euler degrees), Color, Curve, DateTime, a record with Describe, std::vector, std::optional
// and std::map by string of any of these, Node (kept unread), and the references of docs/platform.md. To add a type,
// declare `void Read(const Node&, T&)` beside it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/node.h"
#include "platform/core/curve.h"
#include "platform/core/date_time.h"
#include "platform/core/maths.h"
#include "platform/core/names.h"

namespace platform {

class Fields;

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

void Read(const Node& node, bool& value);
void Read(const Node& node, int& value);
void Read(const Node& node, float& value);
void Read(const Node& node, double& value);
void Read(const Node& node, std::string& value);
void Read(const Node& node, Vec2& value);
void Read(const Node& node, Vec3& value);
void Read(const Node& node, Quat& value);
/// "#RRGGBB", "#RRGGBBAA", [r, g, b(, a)] or a name from content/palette/; a text may end in "@0.5" to set the alpha.
void Read(const Node& node, Color& value);
void Read(const Node& node, Curve& value);
void Read(const Node& node, DateTime& value);
inline void Read(const Node& node, Node& value) {
    value = node;
}

void Write(Json& json, bool value);
void Write(Json& json, int value);
void Write(Json& json, float value);
void Write(Json& json, double value);
void Write(Json& json, const std::string& value);
void Write(Json& json, const Vec2& value);
void Write(Json& json, const Vec3& value);
void Write(Json& json, const DateTime& value);

namespace detail {

using ReadFunction = void (*)(const Node&, void*);
using WriteFunction = void (*)(Json&, const void*);

int ReadEnum(const Node& node, std::span<const std::string_view> names);
void BeginList(Json& json);
void BeginObject(Json& json);
Json& AppendItem(Json& list);
Json& AddMember(Json& object, std::string_view name);
std::string WriteText(WriteFunction write, const void* value);

template <class T>
void ReadErased(const Node& node, void* value);
template <class T>
void WriteErased(Json& json, const void* value);

}  // namespace detail

class Fields {
public:
    /// For reading; call Finish after the last field.
    explicit Fields(Node source);
    /// For writing.
    explicit Fields(Json& target);

    /// Keeps its value when the content is silent.
    template <class T>
    void Add(std::string_view name, T& value) {
        Visit(name, &value, &detail::ReadErased<T>, &detail::WriteErased<T>, false);
    }
    /// The content must give it.
    template <class T>
    void Require(std::string_view name, T& value) {
        Visit(name, &value, &detail::ReadErased<T>, &detail::WriteErased<T>, true);
    }
    /// A shared variable, channel or list: the one called `name` (or `sharedName`) unless the content names another.
    /// For a data asset the default is "systems/<its type>".
    template <class T>
    void Shared(std::string_view name, T& value, std::string_view sharedName = {}) {
        if constexpr (requires { value->IsDataAsset; }) {
            if (sharedName.empty()) {
                const std::string path = "systems/" + std::string(TypeName<std::remove_cvref_t<decltype(*value)>>());
                return VisitWithDefault(name, &value, &detail::ReadErased<T>, path);
            }
        }
        VisitWithDefault(name, &value, &detail::ReadErased<T>, sharedName.empty() ? name : sharedName);
    }
    /// A reference that must resolve: to the object named like the field with a capital ("closeButton" finds
    /// "CloseButton"), or to `path`, unless the content gives another. "." is the component's own object.
    template <class T>
    void Child(std::string_view name, T& value, std::string_view path = {}) {
        VisitWithDefault(name, &value, &detail::ReadErased<T>, path.empty() ? Capitalised(name) : std::string(path));
    }

    bool IsReading() const { return _target == nullptr; }
    /// What is being read, for `Source().Fail(...)` and `Source().Find(...)`.
    const Node& Source() const { return _source; }
    /// Fails on a member of strict content that no field took.
    void Finish() const;

private:
    static std::string Capitalised(std::string_view name);
    void Visit(std::string_view name, void* value, detail::ReadFunction read, detail::WriteFunction write,
               bool isRequired);
    void VisitWithDefault(std::string_view name, void* value, detail::ReadFunction read, std::string_view fallback);

    Node _source;
    Json* _target = nullptr;
    std::vector<const Json*> _taken;
};

template <class E>
    requires std::is_enum_v<E>
void Read(const Node& node, E& value) {
    value = static_cast<E>(detail::ReadEnum(node, EnumNames<E>()));
}

template <Described T>
void Read(const Node& node, T& value) {
    Fields fields(node);
    value.Describe(fields);
    fields.Finish();
}

template <class T>
void Read(const Node& node, std::vector<T>& list) {
    list.clear();
    for (const Node& item : node.Items()) list.push_back(item.As<T>());
}

template <class T>
void Read(const Node& node, std::optional<T>& value) {
    if (node.IsNull()) return value.reset();
    value = node.As<T>();
}

template <class T, class Compare>
void Read(const Node& node, std::map<std::string, T, Compare>& map) {
    map.clear();
    for (const auto& [name, member] : node.Members()) Read(member, map[std::string(name)]);
}

template <class T>
T Node::As() const {
    T value{};
    Read(*this, value);
    return value;
}

namespace detail {

template <class T>
void ReadErased(const Node& node, void* value) {
    Read(node, *static_cast<T*>(value));
}

/// What has no written form, such as a reference, is left null.
template <class T>
void WriteErased(Json& json, const void* erased) {
    const T& value = *static_cast<const T*>(erased);
    if constexpr (std::is_enum_v<T>) {
        Write(json, static_cast<int>(value));
    } else if constexpr (Described<T>) {
        Fields fields(json);
        const_cast<T&>(value).Describe(fields);
    } else if constexpr (
        requires { static_cast<void (*)(Json&, T)>(Write); } ||
        requires { static_cast<void (*)(Json&, const T&)>(Write); }) {
        Write(json, value);
    } else if constexpr (requires { value.has_value(); }) {
        if (value) WriteErased<typename T::value_type>(json, &*value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        BeginObject(json);
        for (const auto& [name, item] : value) WriteErased<typename T::mapped_type>(AddMember(json, name), &item);
    } else if constexpr (requires { value.capacity(); }) {
        BeginList(json);
        for (const typename T::value_type& item : value) WriteErased<typename T::value_type>(AppendItem(json), &item);
    }
}

}  // namespace detail

/// Compact JSON, members in the order of Describe, enums as numbers.
template <class T>
std::string ToJson(const T& value) {
    return detail::WriteText(&detail::WriteErased<T>, &value);
}

/// Reads a save record or a remote text over `defaults`. Unknown members are ignored and null ones keep their default.
/// Nothing when the text is malformed, null, of the wrong shape or lacks a required field; then `refusal`, if given,
/// says where the text `name` went wrong.
template <class T>
std::optional<T> FromJson(std::string_view text, const std::string& name, std::string* refusal, T defaults = T{}) {
    try {
        Read(ParsedText(text, name, false).Root(), defaults);
        return defaults;
    } catch (const ContentError& error) {
        if (refusal) *refusal = error.what();
        return std::nullopt;
    }
}

template <class T>
std::optional<T> FromJson(std::string_view text, T defaults = T{}) {
    return FromJson<T>(text, "text", nullptr, std::move(defaults));
}

}  // namespace platform
