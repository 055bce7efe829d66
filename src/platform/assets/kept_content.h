#pragma once

// What a world has read, expanded and built from the content, none of which ever changes. A world that is given it
// reads, expands and builds none of that again, and otherwise runs as it would have. For the fuzzer, which makes a new
// world for every input.

#include <map>
#include <memory>
#include <string>

#include "platform/assets/node.h"
#include "platform/model/mesh.h"

namespace platform {

struct KeptContent {
    std::map<std::string, ParsedText, std::less<>> files;
    std::map<std::string, ParsedText, std::less<>> templates;
    std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes;
};

/// Of the current world.
KeptContent KeepContent();
/// Into the current world, beside what it has already.
void TakeOverContent(KeptContent kept);

namespace detail {
/// The expanded templates of the current world; in template_builder.cpp.
std::map<std::string, ParsedText, std::less<>>& ExpandedTemplates();
}  // namespace detail

}  // namespace platform
