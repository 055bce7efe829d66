#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/fields.h"

namespace platform {

/// An object authored as content/data/<path>.json, `{ "type": "WeaponSystem", ...its fields }`. It is made on first
/// use and lives as long as the world, so a plain pointer holds it. Assets may refer to each other in a circle.
class DataAsset : public Owner {
public:
    static constexpr bool IsDataAsset = true;

    virtual void Describe(Fields&) {}
    /// Runs once it and every asset loaded along with it are wired.
    virtual void OnCreate() {}
    /// Run by the content check; throws ContentError for what Describe cannot see.
    virtual void Check() const {}

    const std::string& Path() const { return _path; }
    /// The last piece of the path.
    std::string Name() const { return _path.substr(_path.rfind('/') + 1); }

private:
    friend class DataAssets;
    std::string _path;
};

namespace detail {

/// Null when there is no such file.
DataAsset* FindAsset(std::string_view path);
[[noreturn]] void FailAsset(const Node& place, std::string_view path, std::string_view type);
bool RegisterAsset(std::string_view type, std::unique_ptr<DataAsset> (*make)());

}  // namespace detail

/// Null when there is no such asset or it is not a T.
template <class T>
T* FindAsset(std::string_view path) {
    return dynamic_cast<T*>(detail::FindAsset(path));
}

/// The asset at `path`, by default "systems/<T>". Throws ContentError when it is missing or not a T.
template <class T>
T& Asset(std::string_view path = {}) {
    const std::string full = path.empty() ? "systems/" + std::string(TypeName<T>()) : std::string(path);
    if (T* asset = FindAsset<T>(full)) return *asset;
    detail::FailAsset(Node(), full, TypeName<T>());
}

template <std::derived_from<DataAsset> T>
void Read(const Node& node, T*& asset) {
    asset = node.IsNull() ? nullptr : FindAsset<T>(node.AsString());
    if (!asset && !node.IsNull()) detail::FailAsset(node, node.AsString(), TypeName<T>());
}

/// Makes a type known to content; stands in its source file, inside its namespace.
#define REGISTER_ASSET(Type)                                                                     \
    [[maybe_unused]] static const bool Is##Type##Registered = ::platform::detail::RegisterAsset( \
        #Type, []() -> std::unique_ptr<::platform::DataAsset> { return std::make_unique<Type>(); })

}  // namespace platform
