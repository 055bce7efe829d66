/*
 * Builds a Shape from whichever shape key a piece has. ReadShape walks a table of keys and
 * readers; the chosen reader takes the value of the key and its own extra keys, and calls the hull
 * builders. A shape carries a drawn hull and a solid one, which differ where a bevel is drawn but
 * left out of the solid. The options come in already merged with those of the surrounding group,
 * and finishing the Fields is left to the caller.
 */
#include "platform/model/reading.h"
#include "platform/model/shapes.h"

namespace platform::model {
namespace {

constexpr int RoundSides = 8;
constexpr int RodSides = 4;
// LoftProfile halves this to a cut of 0.29 on a square of side 1. That leaves straight sides of
// 0.42 beside corners of about 0.41, so the eight sides are nearly equal.
constexpr float RegularOctagon = 0.58f;
constexpr float GroundLift = 0.02f;
constexpr float StripStep = 2;

// The value passed in is the default, returned unchanged when the key is absent. Adding the key
// also makes it known to Finish.
template <class T>
T Option(Fields& fields, std::string_view name, T value) {
    fields.Add(name, value);
    return value;
}

Shape Plain(const Hull& hull) {
    return {.drawn = hull, .solid = hull};
}

// Expects a hull whose base is at y = 0. With center, a height of 4 moves it from 0..4 to -2..2.
// Both hulls move by the same amount, or the solid would no longer match what is drawn.
Shape Standing(Shape shape, float height, const ShapeOptions& options) {
    for (Hull* hull : {&shape.drawn, &shape.solid})
        for (Vec3& point : hull->points) point.y -= options.center ? height / 2 : 0;
    return shape;
}

Shape Lying(const Hull& hull, Fields& fields) {
    Shape shape = Plain(hull);
    shape.lift = Option(fields, "lift", GroundLift);
    return shape;
}

Shape ReadBox(const Node& node, Fields& fields, const ShapeOptions& options) {
    const auto size = node.As<Vec3>();
    const Vec2 taper = Option(fields, "taper", Vec2(1)), skew = Option(fields, "skew", Vec2(0));
    // Any taper or skew clears the flag, as the solid then no longer has upright sides.
    const bool isPlain = taper == Vec2(1) && skew == Vec2(0);
    return Standing({Box(size, options.bevel, taper, skew), Box(size, 0, taper, skew), isPlain}, size.y, options);
}

Shape ReadCylinder(const Node& node, Fields&, const ShapeOptions& options) {
    const std::vector<float> size = ReadNumbers(node, 2, 3);
    const auto build = [&](float bevel) {
        // The numbers are radius, height and top radius. Without the third the top is as wide as
        // the base.
        return Cylinder(size[0], size[1], size.size() > 2 ? size[2] : size[0], bevel,
                        options.sides.value_or(RoundSides));
    };
    return Standing({build(options.bevel), build(0)}, size[1], options);
}

Shape ReadCone(const Node& node, Fields&, const ShapeOptions& options) {
    const std::vector<float> size = ReadNumbers(node, 2, 2);
    // A cone is a cylinder with a top radius of 0. The bevel is passed as 0, so the option has no
    // effect here.
    return Standing(Plain(Cylinder(size[0], size[1], 0, 0, options.sides.value_or(RoundSides))), size[1], options);
}

template <bool IsDome>
Shape ReadSphere(const Node& node, Fields&, const ShapeOptions& options) {
    const int sides = options.sides.value_or(RoundSides);
    // By default there are half as many rings as sides, rounded up: 8 sides give 4 and 7 also give
    // 4. A sphere needs at least 2, because with 1 it would have two poles and no ring between
    // them; a dome has its base circle, so 1 is enough.
    const int rings = std::max(options.rings.value_or((sides + 1) / 2), IsDome ? 1 : 2);
    return Plain(Sphere(node.As<Vec3>(), sides, rings, IsDome));
}

Shape ReadLathe(const Node& node, Fields&, const ShapeOptions& options) {
    return Plain(Lathe(ReadPoints<Vec2>(node, 2), options.sides.value_or(RoundSides)));
}

Shape ReadExtrusion(const Node& node, Fields& fields, const ShapeOptions& options) {
    const Outline outline = ReadPoints<Vec2>(node, 3);
    Node depthNode;
    fields.Require("depth", depthNode);
    const float depth = ReadPositive(depthNode);
    const Axis axis = Option(fields, "axis", Axis::Z);
    // Only the drawn hull gets the bevel; the solid keeps the plain outline.
    return {Extrusion(outline, depth, options.bevel, axis), Extrusion(outline, depth, 0, axis)};
}

Shape ReadLoft(const Node& node, Fields& fields, const ShapeOptions& options) {
    std::vector<LoftSection> sections;
    std::vector<std::string> bones;
    for (const Node& section : node.Items()) {
        std::vector<Node> items = OneOrMany(section);
        // Each section adds an entry, with or without a bone, so that the bones stay in step with
        // the rings that Loft makes, one per section. The name has to come off the list before the
        // numbers are counted.
        bones.push_back(items.back().IsString() ? items.back().AsString() : "");
        if (items.back().IsString()) items.pop_back();
        if (items.size() < 3 || items.size() > 5) section.Fail("expected 3 to 5 numbers and perhaps a bone");
        // The numbers are the place along the axis, the size in two directions and the offset in
        // two directions. Missing offsets count as 0, so [2, 1, 0.5] is a section at 2, sized 1 by
        // 0.5, without an offset.
        const auto at = [&](std::size_t i) { return i < items.size() ? items[i].As<float>() : 0; };
        sections.push_back({at(0), {at(1), at(2)}, {at(3), at(4)}});
    }
    if (sections.size() < 2) node.Fail("expected at least 2 sections");
    const float round = Option(fields, "round", RegularOctagon);
    const Node own = Take(fields, "profile");
    // A profile of its own overrides both sides and round. Otherwise round matters only with 8
    // sides, the one case in which LoftProfile uses it.
    const Outline profile = own ? ReadPoints<Vec2>(own, 3) : LoftProfile(options.sides.value_or(RoundSides), round);
    Shape shape = Plain(Loft(sections, profile, Option(fields, "axis", Axis::Z)));
    shape.ringBones = std::move(bones);
    return shape;
}

Shape ReadRod(const Node& node, Fields& fields, const ShapeOptions& options) {
    const auto radii = node.As<Vec2>();
    Node path;
    fields.Require("path", path);
    // Rod divides by the number of legs and normalizes each one, so it relies on ReadPoints for
    // two points or more and no repeats in a row.
    return Plain(Rod(ReadPoints<Vec3>(path, 2), radii.x, radii.y, options.sides.value_or(RodSides)));
}

Shape ReadFace(const Node& node, Fields&, const ShapeOptions&) {
    return Plain(Sheet(ReadPoints<Vec3>(node, 3)));
}

Shape ReadPanel(const Node& node, Fields&, const ShapeOptions& options) {
    const auto size = node.As<Vec2>();
    return Standing(Plain(Panel(size)), size.y, options);
}

Shape ReadStrip(const Node& node, Fields& fields, const ShapeOptions&) {
    return Lying(Strip(ReadPoints<Vec2>(node, 2), Option(fields, "width", 1.0f), StripStep), fields);
}

Shape ReadPatch(const Node& node, Fields& fields, const ShapeOptions& options) {
    return Lying(Patch(node.As<Vec2>(), options.sides.value_or(RoundSides)), fields);
}

using ShapeReader = Shape (*)(const Node&, Fields&, const ShapeOptions&);
constexpr std::pair<std::string_view, ShapeReader> Readers[] = {
    {"box", ReadBox},           {"cyl", ReadCylinder}, {"cone", ReadCone},         {"sphere", ReadSphere<false>},
    {"dome", ReadSphere<true>}, {"lathe", ReadLathe},  {"extrude", ReadExtrusion}, {"loft", ReadLoft},
    {"rod", ReadRod},           {"face", ReadFace},    {"panel", ReadPanel},       {"strip", ReadStrip},
    {"patch", ReadPatch}};

}  // namespace

// Called on options that already hold the values of the group, so an absent key keeps the
// inherited value. At least 3 sides are needed to enclose an area.
void ShapeOptions::Describe(Fields& fields) {
    fields.Add("center", center);
    fields.Add("open", open);
    fields.Add("bevel", bevel);
    fields.Add("rough", rough);
    if (const Node count = Take(fields, "sides")) sides = ReadCount(count, 3);
    if (const Node count = Take(fields, "rings")) rings = ReadCount(count);
}

std::optional<Shape> ReadShape(Fields& fields, const ShapeOptions& options) {
    for (const auto& [key, read] : Readers) {
        // The first key in table order wins. A second shape key in the same piece is not taken,
        // and so stays unknown to Finish.
        if (!fields.Source().Find(key)) continue;
        Shape shape = read(Take(fields, key), fields, options);
        if (shape.drawn.faces.empty()) fields.Source().Fail("this shape has no size");
        shape.rough = options.rough;
        // Comes after the check for faces, and changes the drawn hull alone: the solid keeps its
        // underside.
        if (options.open) shape.drawn.RemoveUnderside();
        return shape;
    }
    return std::nullopt;
}

}  // namespace platform::model
