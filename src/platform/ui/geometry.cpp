/*
 * Reads margins and alignments from authored nodes, and combines, inverts and bounds flat
 * transforms.
 */
#include "platform/ui/geometry.h"

#include "platform/assets/fields.h"

namespace platform {

Margins Margins::From(const std::vector<float>& n) {
    // The authored order starts at the left and goes round by the top: [1, 2, 3, 4] gives low (1,
    // 4) and high (3, 2).
    if (n.size() >= 4) return {{n[0], n[3]}, {n[2], n[1]}};
    if (n.empty()) return {};
    return {{n.front(), n.back()}, {n.front(), n.back()}};
}

void Read(const Node& node, Margins& margins) {
    const auto numbers = node.IsList() ? node.As<std::vector<float>>() : std::vector{node.As<float>()};
    if (numbers.size() == 3 || numbers.size() > 4) node.Fail("expected one, two or four margins");
    margins = Margins::From(numbers);
}

void Read(const Node& node, Alignment& alignment) {
    if (!node.IsString()) return Read(node, alignment.share);
    constexpr std::string_view Names[] = {"bottomLeft", "bottom",  "bottomRight", "left",    "center",
                                          "right",      "topLeft", "top",         "topRight"};
    const auto index = std::ranges::find(Names, node.AsString()) - Names;
    if (index == std::ssize(Names)) node.Fail(fmt::format("expected one of {}", fmt::join(Names, ", ")));
    // The names run in rows of three from the bottom: "right" has index 5, so column 2 and row 1
    // give (1, 0.5).
    alignment.share = Vec2(index % 3, index / 3) * 0.5F;
}

// The result applies `inner` first, then this one.
Affine Affine::operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
}

Vec2 Affine::Undo(Vec2 point) const {
    const float area = x.x * y.y - x.y * y.x;
    if (std::abs(area) < 1e-9F) return Vec2(1e9F);
    const Vec2 p = point - origin;
    return Vec2(p.x * y.y - p.y * y.x, x.x * p.y - x.y * p.x) / area;
}

Bounds Affine::Around(const Bounds& bounds) const {
    const Vec2 middle = Apply(bounds.Center()), half = bounds.Size() * 0.5F;
    // Absolute values add up the farthest reach of both axes, whichever way they are turned or
    // mirrored.
    const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
    return {middle - reach, middle + reach};
}

}  // namespace platform
