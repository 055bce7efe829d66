/*
 * Reads a terrain plan: its extent, cell sizes and noise, then the shapings and coats in the order
 * of their lists. Shapings and coats share TakeRegion, which accepts a rectangle, a circle or a
 * path. The Read overloads are what As and Fields::Add use to convert a node to an Area, a Region
 * or a plan. Some defaults depend on values read earlier, so the order of the steps matters.
 */
#include "platform/model/reading.h"

namespace platform::model {
namespace {

std::optional<Region> TakeRegion(Fields& fields) {
    std::optional<Region> region;
    // Both keys fill the same region through the same Read, where the amount of numbers decides
    // the form. When several are present, circle replaces rect and path replaces both.
    fields.Add("rect", region);
    fields.Add("circle", region);
    if (const Node path = Take(fields, "path")) {
        float width = 0;
        fields.Add("width", width);
        // The reach counts from the middle line, so a width of 6 covers 3 on each side.
        region = Region{.path = ReadPoints<Vec2>(path, 2), .reach = width / 2};
    }
    // Taken only when there is a region to blend, so a blend on its own stays unknown to Finish.
    if (region) fields.Add("blend", region->blend);
    return region;
}

TerrainPlan::Shaping ReadShaping(const Node& node) {
    Fields fields(node);
    TerrainPlan::Shaping shaping;
    fields.Add("raise", shaping.raise);
    fields.Add("level", shaping.level);
    const std::optional<Region> region = TakeRegion(fields);
    if (!region) node.Fail("expected a rect, a circle or a path");
    shaping.region = *region;
    fields.Finish();
    return shaping;
}

TerrainPlan::Coat ReadCoat(const Node& node) {
    Fields fields(node);
    TerrainPlan::Coat coat;
    fields.Require("color", coat.paint);
    // Unlike a shaping, a coat may go without a region.
    coat.region = TakeRegion(fields);
    fields.Add("above", coat.above);
    fields.Add("below", coat.below);
    fields.Add("slope", coat.slope);
    fields.Add("patches", coat.patches);
    if (coat.patches.y <= 0) node.Fail("expected patches with a size");
    fields.Finish();
    return coat;
}

}  // namespace

void Read(const Node& node, Area& area) {
    const std::vector<float> n = ReadNumbers(node, 4, 4);
    // Equal values are refused too, so an area always has some extent in x and in z.
    if (n[0] >= n[2] || n[1] >= n[3]) node.Fail("expected the lower x and z first");
    area = {{n[0], n[1]}, {n[2], n[3]}};
}

void Read(const Node& node, Region& region) {
    const std::vector<float> n = ReadNumbers(node, 3, 4);
    if (n.size() == 4) return Read(node, region.area);
    // A circle is a rectangle shrunk to its centre, with the radius as reach. [5, 8, 3] has both
    // corners at (5, 8), so the point (9, 8) is 4 - 3 = 1 away from it.
    region.area = {{n[0], n[1]}, {n[0], n[1]}};
    region.reach = n[2];
}

void Read(const Node& node, TerrainPlan& plan) {
    Fields fields(node);
    fields.Require("area", plan.area);
    // The whole area is the default for the fine part, so area has to be read first. In the same
    // way fineCell falls back on cell, which is read before it.
    plan.fine = plan.area;
    fields.Add("fine", plan.fine);
    if (const Node cell = Take(fields, "cell")) plan.cell = ReadPositive(cell);
    const Node fineCell = Take(fields, "fineCell");
    plan.fineCell = fineCell ? ReadPositive(fineCell) : plan.cell;
    fields.Add("noise", plan.noise);
    if (plan.noise.y <= 0) node.Fail("expected noise with a wavelength");
    if (const Node shapings = Take(fields, "shape"))
        for (const Node& item : shapings.Items()) plan.shapings.push_back(ReadShaping(item));
    if (const Node coats = Take(fields, "paint"))
        for (const Node& item : coats.Items()) plan.coats.push_back(ReadCoat(item));
    fields.Finish();
}

}  // namespace platform::model
