/*
 * Turns layer and tag names into indices and masks through one list read from content. A layer's
 * number is its position in that list, so reordering the list renumbers layers in every mask built
 * from it.
 */
#include "platform/scene/layers.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/assets/content.h"
#include "platform/assets/fields.h"

namespace platform {
namespace {

struct TagList final : Module {
    TagList() { Read(Use<Content>().Read("tags"), *this); }
    void Describe(Fields& fields) {
        fields.Require("tags", tags);
        fields.Require("layers", layers);
        // LayerMask has 32 bits, one for each layer, so index 31 is the last that a shift can
        // reach.
        if (layers.size() > 32) fields.Source().Fail("expected at most 32 layers");
    }
    std::vector<std::string> tags, layers;
};

}  // namespace

int LayerNamed(std::string_view name) {
    const auto& layers = Use<TagList>().layers;
    const auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) throw ContentError(fmt::format("expected a layer of tags.json, found \"{}\"", name));
    return static_cast<int>(found - layers.begin());
}

bool IsKnownTag(std::string_view tag) {
    const auto& tags = Use<TagList>().tags;
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    // Layers at indices 0 and 3 give 1 | 8 = 9.
    for (const std::string_view name : names) mask.bits |= 1U << LayerNamed(name);
    return mask;
}

void Read(const Node& node, LayerMask& mask) {
    mask = {};
    // The reset above has already set every bit.
    if (node.IsString() && node.AsString() == "all") return;
    mask.bits = 0;
    for (const std::string& name : node.As<std::vector<std::string>>()) {
        try {
            mask.bits |= 1U << LayerNamed(name);
        } catch (const ContentError& error) {
            // Failing through the node ties the error to the authored value.
            node.Fail(error.what());
        }
    }
}

}  // namespace platform
