#pragma once

// Object templates lie in content/templates/; their paths here leave that folder out. See docs/platform.md.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/load_handle.h"
#include "platform/scene/object.h"

namespace platform {

bool HasTemplate(std::string_view path);

/// Creates the template under `parent`, or in the active scene, at its authored local pose. Every OnCreate has run
/// when it returns. Throws ContentError when the template is missing or wrong.
Object* Instantiate(std::string_view path, Object* parent = nullptr);
/// The same at a world pose, which the components already see in OnCreate.
Object* Instantiate(std::string_view path, Vec3 position, Quat rotation, Object* parent = nullptr);
/// A new instance of an object as it was authored (not as it is now), with references to its surroundings intact: for
/// list cells kept inside their page. It is created active.
Object* InstantiateLike(const Object& original, Object* parent);

/// Instantiate, giving the T on the new root (null if it has none).
template <class T>
T* Instantiate(std::string_view path, Object* parent = nullptr) {
    return Instantiate(path, parent)->Get<T>();
}

/// The template as wired objects that belong to no scene and on which no life-cycle call ever runs: for reading its
/// authored fields. Kept as long as the world.
const Object& InspectTemplate(std::string_view path);

/// Reads and expands these templates at the ends of the next frames, three a frame, as their first use would, so that
/// the first use costs no more than a later one. One that is missing or wrong is left for its first use to report.
void ExpandAhead(std::vector<std::string> paths);

/// Prepares a template over the next frames; fails when it is missing.
LoadHandle LoadTemplateAsync(std::string_view path);

/// A field that names a template, checked when it is read.
struct TemplatePath : std::string {
    using std::string::operator=;
};
void Read(const Node& node, TemplatePath& path);

}  // namespace platform
