/*
 * Holds the readers shared by the recipe format: the look of a piece, paints, and helpers that
 * fetch members and check lists, counts and sizes. The helpers throw through Node::Fail, so an
 * error belongs to the node that caused it. Other readers index the results without further checks
 * and depend on the limits enforced here. ReadLook takes its keys without finishing the Fields, as
 * more of the same piece is read afterwards.
 */
#include "platform/model/reading.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace platform::model {
namespace {

constexpr int LargestCount = 5000;

// One paint may stand without a list. The result has at least one entry, because OneOrMany refuses
// an empty list.
PaintChoice ReadPaints(const Node& node) {
    PaintChoice paints;
    for (const Node& item : OneOrMany(node)) paints.push_back(item.As<Paint>());
    return paints;
}

Solidity ReadSolidity(const Node& node) {
    if (node.IsBool()) return node.AsBool() ? Solidity::Shape : Solidity::None;
    if (node.AsString() != "box") node.Fail("expected true, false or \"box\"");
    return Solidity::Box;
}

}  // namespace

Look ReadLook(Fields& fields) {
    Look look;
    // Keys that are absent leave the defaults of Look as they are.
    if (const Node color = Take(fields, "color")) look.color = ReadPaints(color);
    if (const Node top = Take(fields, "top")) look.top = ReadPaints(top);
    if (const Node recolor = Take(fields, "recolor"))
        for (const auto& [name, paints] : recolor.Members()) look.recolor.emplace_back(name, ReadPaints(paints));
    if (const Node solid = Take(fields, "solid")) look.solid = ReadSolidity(solid);
    fields.Add("vary", look.vary);
    fields.Add("shade", look.shade);
    fields.Add("skyward", look.skyward);
    fields.Add("surface", look.surface);
    fields.Add("bone", look.bone);
    return look;
}

void Read(const Node& node, Paint& paint) {
    const std::string_view text = node.AsString();
    // Without a * the search finds nothing and the name is the whole text, so the tone keeps its
    // value. "moss*0.8" splits into the name "moss" and the tone 0.8.
    const std::string_view name = text.substr(0, text.find('*'));
    if (name.size() < text.size()) {
        const auto [end, error] = std::from_chars(name.end() + 1, text.end(), paint.tone);
        // The number has to run to the end of the text: "moss*" has no number and "moss*0.8x"
        // leaves a letter over, so both fail.
        if (error != std::errc() || end != text.end()) node.Fail("expected a brightness after the *");
    }
    paint.name = name;
    try {
        const Json bare = name;
        // The name is parsed as a colour through a temporary node that has no place in the recipe.
        // An error from there is caught and raised again on the real node, with the name in the
        // message.
        paint.color = Node(&bare, nullptr).As<Color>().ToVec4();
    } catch (const ContentError&) {
        node.Fail(fmt::format("expected #RRGGBB or a palette colour, found \"{}\"", name));
    }
}

// Fetching a plain node puts off the conversion, so that the caller can first look at whether it
// is a number, a list or something else.
Node Take(Fields& fields, std::string_view name) {
    Node member;
    fields.Add(name, member);
    return member;
}

std::vector<Node> OneOrMany(const Node& node) {
    if (!node.IsList()) return {node};
    std::vector<Node> items = node.Items();
    // Callers use front() or the first item without a check, so the result must not be empty.
    if (items.empty()) node.Fail("expected at least one entry");
    return items;
}

// Both limits are inclusive. Callers index up to `fewest` directly and look at the size before
// going beyond it.
std::vector<float> ReadNumbers(const Node& node, std::size_t fewest, std::size_t most) {
    auto numbers = node.As<std::vector<float>>();
    if (numbers.size() < fewest || numbers.size() > most)
        node.Fail(fewest == most ? fmt::format("expected {} numbers", most)
                                 : fmt::format("expected {} to {} numbers", fewest, most));
    return numbers;
}

int ReadCount(const Node& node, int fewest) {
    const int count = node.As<int>();
    if (count < fewest || count > LargestCount) node.Fail(fmt::format("expected {} to {}", fewest, LargestCount));
    return count;
}

float ReadPositive(const Node& node) {
    const auto value = node.As<float>();
    if (value <= 0) node.Fail("expected more than 0");
    return value;
}

}  // namespace platform::model
