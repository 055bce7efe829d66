#pragma once

// The tags and layers that exist are listed in content/tags.json.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform {

class Node;

/// 0 is "Default". Throws ContentError for an unknown name.
int LayerNamed(std::string_view name);
bool IsKnownTag(std::string_view tag);

/// Authored as a list of layer names, or "all". Holds every layer unless told otherwise.
struct LayerMask {
    std::uint32_t bits = ~0U;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Contains(int layer) const { return (bits >> layer & 1U) != 0; }
};
void Read(const Node& node, LayerMask& mask);

}  // namespace platform
