#pragma once

#include <memory>

#include "platform/scene/object.h"

namespace platform {

/// Turns expanded templates into wired objects on which no life-cycle call has run yet. Internal to the platform.
class TemplateBuilder {
public:
    /// The expanded form of a content file, kept until it is forgotten.
    static Node Expanded(std::string_view file);
    static void Forget(const std::string& file);

    /// Gives an empty object everything that `source` describes.
    static void Fill(Object& object, const Node& source);
    /// On its own, so that its references cannot leave it. Without a layer of its own it takes `layer`.
    static std::unique_ptr<Object> Build(const Node& source, int layer);
    /// Below `parent`, where its references can find their surroundings.
    static Object* BuildLike(const Object& original, Object& parent);
    static Object* Adopt(std::unique_ptr<Object> object, Object& parent);

    static const Node& Authored(const Object& object) { return object._authored; }

private:
    static void Create(Object& object, const Node& source);
    static void Wire(Object& object);
};

}  // namespace platform
