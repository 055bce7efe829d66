/*
 * Turns the placement keys of a piece into a Placement: its pose, and the rows, ring, spots or
 * scatter from which copies are worked out later. ReadPlacement takes its keys from a Fields that
 * the caller goes on reading, so it leaves Finish to the caller, while nested objects get a Fields
 * of their own that is finished here. The clear areas must be read beforehand, because a scatter
 * looks them up by name and keeps copies of them.
 */
#include <algorithm>
#include <cmath>

#include "platform/model/reading.h"
#include "platform/model/shapes.h"

namespace platform::model {
namespace {

// A lone number is a turn about y, so 90 becomes (0, 90, 0). Without the key, the rotation stays
// as it came in.
void TakeRotation(Fields& fields, Vec3& rotation) {
    if (const Node node = Take(fields, "rot"))
        rotation = node.IsNumber() ? Vec3(0, node.As<float>(), 0) : node.As<Vec3>();
}

/// True when the position is a place on the ground, without a height.
bool TakePose(Fields& fields, Pose& pose) {
    TakeRotation(fields, pose.rotation);
    fields.Add("scale", pose.scale);
    const Node node = Take(fields, "at");
    if (!node) return false;
    const std::vector<float> at = ReadNumbers(node, 2, 3);
    // The last number is z in both forms: [4, 7] gives (4, 0, 7) and [4, 1, 7] gives (4, 1, 7).
    pose.at = {at[0], at.size() == 3 ? at[1] : 0, at.back()};
    return at.size() == 2;
}

std::vector<Placement::Row> ReadRows(const Node& node) {
    std::vector<Placement::Row> rows;
    // A single row may stand without an outer list. [3, 2, 0, 0] begins with a number and is taken
    // whole as one row; [[3, 2, 0, 0], [2, 0, 0, 5]] begins with a list and gives two.
    for (const Node& row : OneOrMany(node).front().IsList() ? node.Items() : std::vector{node}) {
        const std::vector<float> numbers = ReadNumbers(row, 4, 4);
        // The count is read a second time from its own node, so that ReadCount can check its
        // range.
        rows.push_back({ReadCount(row.Items().front()), {numbers[1], numbers[2], numbers[3]}});
    }
    return rows;
}

Placement::Ring ReadRing(const Node& node) {
    const std::vector<Node> items = OneOrMany(node);
    if (items.size() > 3) node.Fail("expected a count, degrees and an axis");
    Placement::Ring ring{ReadCount(items[0])};
    const Axis axis = items.size() > 2 ? items[2].As<Axis>() : Axis::Y;
    // Without degrees the copies share a full turn: a count of 8 gives 45 degrees. ReadCount
    // refuses 0, so the division is defined.
    ring.turn[static_cast<int>(axis)] =
        items.size() > 1 ? items[1].As<float>() : 360.0f / static_cast<float>(ring.count);
    return ring;
}

glm::bvec3 ReadMirror(const Node& node) {
    glm::bvec3 mirror(false);
    for (const char axis : node.AsString()) {
        if (axis < 'x' || axis > 'z') node.Fail("expected some of the letters x, y and z");
        // Order and repeats make no difference: "xz" and "zxz" both set x and z.
        mirror[axis - 'x'] = true;
    }
    return mirror;
}

std::vector<Placement::Spot> ReadPlaces(const Node& node) {
    std::vector<Placement::Spot> spots;
    for (const Node& place : node.Items()) {
        const std::vector<float> n = ReadNumbers(place, 2, 4);
        // The numbers are x, z, yaw and scale. An empty list leaves no spots at all, since the
        // result replaces the default single spot.
        spots.push_back({{n[0], n[1]}, n.size() > 2 ? n[2] : 0, n.size() > 3 ? n[3] : 1});
    }
    return spots;
}

std::vector<Placement::Spot> ReadAlong(const Node& node) {
    Fields fields(node);
    Node path, paths, step;
    fields.Require("step", step);
    fields.Add("path", path);
    fields.Add("paths", paths);
    fields.Finish();
    std::vector<Placement::Spot> spots;
    // The yaw follows the path at each station: a direction of (1, 0) gives 0 degrees, and (0, 1),
    // towards +z, gives -90.
    for (const Node& each : paths ? paths.Items() : std::vector{node.At("path")})
        for (const auto& [position, direction] : Stations(ReadPoints<Vec2>(each, 2), ReadPositive(step)))
            spots.push_back({position, std::atan2(-direction.y, direction.x) * RadiansToDegrees});
    return spots;
}

Placement::Scatter ReadScatter(const Node& node, const ClearAreas& clearAreas) {
    Placement::Scatter scatter;
    Fields fields(node);
    Node count;
    fields.Require("count", count);
    scatter.count = ReadCount(count);
    fields.Require("area", scatter.area);
    fields.Add("spacing", scatter.spacing);
    fields.Add("margin", scatter.margin);
    fields.Add("heights", scatter.heights);
    if (const Node near = Take(fields, "near")) {
        scatter.near = near.As<float>();
        for (const auto& [name, region] : clearAreas) scatter.followed.push_back(region);
    }
    // Leaving the key out avoids each clear area of the recipe, while an empty list avoids none.
    if (const Node avoid = Take(fields, "avoid")) {
        for (const Node& name : avoid.Items()) {
            const auto found = std::ranges::find(clearAreas, name.AsString(), &ClearAreas::value_type::first);
            if (found == clearAreas.end()) name.Fail("this recipe has no clear area of that name");
            scatter.avoided.push_back(found->second);
        }
    } else {
        for (const auto& [name, region] : clearAreas) scatter.avoided.push_back(region);
    }
    fields.Finish();
    return scatter;
}

Placement::Jitter ReadJitter(const Node& node) {
    Placement::Jitter jitter;
    Fields fields(node);
    fields.Add("at", jitter.at);
    TakeRotation(fields, jitter.rotation);
    fields.Add("scale", jitter.scale);
    fields.Add("tone", jitter.tone);
    fields.Finish();
    return jitter;
}

}  // namespace

void Read(const Node& node, Pose& pose) {
    Fields fields(node);
    TakePose(fields, pose);
    fields.Finish();
}

Placement ReadPlacement(Fields& fields, const ClearAreas& clearAreas) {
    Placement placement;
    const bool isOnGround = TakePose(fields, placement.pose);
    const Vec3 scale = placement.pose.scale;
    // A 0 on one axis would flatten the piece. The scale starts as 1, so the 0 came from the key
    // and the error can point at it.
    if (scale.x * scale.y * scale.z == 0) fields.Source().At("scale").Fail("expected no axis to be 0");
    if (const Node node = Take(fields, "repeat")) placement.rows = ReadRows(node);
    if (const Node node = Take(fields, "ring")) placement.ring = ReadRing(node);
    if (const Node node = Take(fields, "mirror")) placement.mirror = ReadMirror(node);
    if (const Node node = Take(fields, "jitter")) placement.jitter = ReadJitter(node);

    const Node places = Take(fields, "places"), along = Take(fields, "along"), scatter = Take(fields, "scatter");
    const int ways = (places ? 1 : 0) + (along ? 1 : 0) + (scatter ? 1 : 0);
    // places and along would both fill the spots, so one would silently replace the other.
    if (ways > 1) fields.Source().Fail("expected only one of places, along and scatter");
    if (places) placement.spots = ReadPlaces(places);
    if (along) placement.spots = ReadAlong(along);
    if (scatter) placement.scatter = ReadScatter(scatter, clearAreas);
    // A position without a height, or any of the three ways of spreading copies, leaves the height
    // to the terrain.
    placement.standsOnTerrain = isOnGround || ways > 0;
    return placement;
}

}  // namespace platform::model
