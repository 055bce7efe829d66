#pragma once

#include "platform/assets/fields.h"
#include "platform/model/piece.h"

/// The parts of the recipe format (docs/models.md). Each takes its own keys from a piece and throws ContentError.
namespace platform::model {

/// What the shapes of a group take over from it.
struct ShapeOptions {
    bool center = false;
    bool open = false;
    std::optional<int> sides;
    std::optional<int> rings;
    float bevel = 0;
    float rough = 0;

    void Describe(Fields& fields);
};

using ClearAreas = std::vector<std::pair<std::string, Region>>;

/// Nothing when the piece has none of the shape keys.
std::optional<Shape> ReadShape(Fields& fields, const ShapeOptions& options);
Placement ReadPlacement(Fields& fields, const ClearAreas& clearAreas);
Look ReadLook(Fields& fields);

void Read(const Node& node, Paint& paint);
void Read(const Node& node, Pose& pose);
void Read(const Node& node, Area& area);
void Read(const Node& node, TerrainPlan& plan);
/// A rectangle of four numbers or a circle of three.
void Read(const Node& node, Region& region);

/// The member, or a false node; `Fields::Finish` then knows the key.
Node Take(Fields& fields, std::string_view name);
/// The items of a list, or the one value that stands in for it.
std::vector<Node> OneOrMany(const Node& node);
std::vector<float> ReadNumbers(const Node& node, std::size_t fewest, std::size_t most);
/// From 1 to a limit that keeps a slip of the pen from filling the memory.
int ReadCount(const Node& node, int fewest = 1);
float ReadPositive(const Node& node);

/// At least `fewest` points, none the same as the one before it.
template <class Point>
std::vector<Point> ReadPoints(const Node& node, std::size_t fewest) {
    auto points = node.As<std::vector<Point>>();
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < fewest) node.Fail("expected at least " + std::to_string(fewest) + " different points");
    return points;
}

}  // namespace platform::model
