/*
 * Works out where the copies of a piece go. Spots, scattered or given, are combined with the turns
 * of a ring and a grid of rows, then jittered, mirrored and set on the terrain, in that order.
 * Random numbers are drawn in a fixed sequence, so reordering the draws or loops moves or changes
 * copies.
 */
#include "platform/model/placement.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/maths.h"

namespace platform::model {
namespace {

/// A crowded scatter ends with fewer copies instead of searching for ever.
constexpr int TriesPerCopy = 12;

glm::vec3 Apply(const glm::mat4& matrix, glm::vec2 ground) {
    return matrix * glm::vec4(ground.x, 0, ground.y, 1);
}

// Height is left out of the offset, so a box blocks the ground above and below it too. The
// distance test cheaply rejects far boxes before the offset is turned into the box's axes.
bool Covers(const SolidBox& box, glm::vec3 point, float margin) {
    const glm::vec3 offset(point.x - box.center.x, 0, point.z - box.center.z);
    const glm::vec3 half = box.halfSize + margin;
    if (glm::dot(offset, offset) > glm::dot(half, half)) return false;
    return glm::all(glm::lessThan(glm::abs(glm::conjugate(box.rotation) * offset), half));
}

bool IsFree(const Placement::Scatter& scatter, const Site& site, glm::vec2 position) {
    // Terrain heights and obstacles are in model space, regions in that of the recipe, so the
    // position is needed in both.
    const glm::vec3 inModel = Apply(site.toModel, position), inRecipe = Apply(site.toRecipe, position);
    if (scatter.heights && site.terrain) {
        const float height = site.terrain->Height({inModel.x, inModel.z});
        if (height < scatter.heights->x || height > scatter.heights->y) return false;
    }
    const auto isWithin = [&](const std::vector<Region>& regions, float reach) {
        return std::ranges::any_of(
            regions, [&](const Region& region) { return region.Distance({inRecipe.x, inRecipe.z}) <= reach; });
    };
    // Nothing is within an empty list, so without the check a scatter that follows nothing would
    // find no place.
    if (!scatter.followed.empty() && !isWithin(scatter.followed, scatter.near)) return false;
    return !isWithin(scatter.avoided, scatter.margin) && std::ranges::none_of(site.obstacles, [&](const SolidBox& box) {
        return Covers(box, inModel, scatter.margin);
    });
}

std::vector<Placement::Spot> Scattered(const Placement::Scatter& scatter, const Site& site, Dice dice) {
    std::vector<Placement::Spot> spots;
    // Five copies get at most 60 tries. Each try draws two coordinates and a yaw even if it is
    // then rejected.
    for (int tries = scatter.count * TriesPerCopy; tries > 0 && std::ssize(spots) < scatter.count; --tries) {
        const glm::vec2 position = glm::mix(scatter.area.min, scatter.area.max, glm::vec2{dice.Unit(), dice.Unit()});
        const float yaw = dice.Unit() * 360;
        const auto crowds = [&](const auto& spot) { return glm::distance(spot.position, position) < scatter.spacing; };
        if (std::ranges::none_of(spots, crowds) && IsFree(scatter, site, position)) spots.push_back({position, yaw});
    }
    return spots;
}

// Each row repeats all offsets so far, so counts of 3 and 2 give 6. The unmoved offset comes
// first, and a count of 1 or less adds nothing.
std::vector<glm::vec3> GridOffsets(const std::vector<Placement::Row>& rows) {
    std::vector<glm::vec3> offsets{glm::vec3(0)};
    for (const Placement::Row& row : rows) {
        const std::size_t before = offsets.size();
        for (int n = 1; n < row.count; ++n)
            for (std::size_t i = 0; i < before; ++i) offsets.push_back(offsets[i] + row.step * static_cast<float>(n));
    }
    return offsets;
}

void AddMirrorImages(std::vector<Placement::Copy>& copies, int axis) {
    glm::mat4 flip(1);
    flip[axis][axis] = -1;
    // Loops over a snapshot, because pushing to `copies` could invalidate the iteration. Flipping
    // on the left mirrors about the parent's origin, and just the x axis swaps left and right.
    for (Placement::Copy image : std::vector(copies)) {
        image.toParent = flip * image.toParent;
        image.swapsSides = image.swapsSides || axis == 0;
        copies.push_back(image);
    }
}

void StandOnTerrain(glm::mat4& toParent, const Site& site) {
    const glm::vec3 foot = Apply(site.toModel, {toParent[3].x, toParent[3].z});
    // The difference is in model units and the parent may be scaled: ground at 5, foot at 1 and a
    // scale of 2 raise the copy by 2. Its own height above the parent's ground is kept.
    toParent[3].y += (site.terrain->Height({foot.x, foot.z}) - foot.y) / site.toModel[1].y;
}

}  // namespace

glm::mat4 Pose::Matrix() const {
    // Scales first, then turns, then moves.
    return glm::scale(glm::translate(glm::mat4(1), at) * glm::mat4_cast(Euler(rotation)), scale);
}

std::vector<Placement::Copy> Placement::Copies(const Site& site, Dice dice) const {
    const std::vector<glm::vec3> offsets = GridOffsets(rows);
    std::vector<Copy> copies;
    for (const Spot& spot : scatter ? Scattered(*scatter, site, dice) : spots) {
        const glm::mat4 place =
            Pose{{spot.position.x, 0, spot.position.y}, {0, spot.yaw, 0}, glm::vec3(spot.scale)}.Matrix();
        for (int turns = 0; turns < ring.count; ++turns) {
            const glm::mat4 turned = place * Pose{.rotation = ring.turn * static_cast<float>(turns)}.Matrix();
            for (const glm::vec3 offset : offsets) {
                // The copy's number seeds its dice, and the braces below fix the order of its
                // draws. Mirror images are made later and take over the dice and tone of their
                // original.
                Dice own = dice.Fork(copies.size());
                const Pose posed{pose.at + offset + jitter.at * own.Signed3(),
                                 pose.rotation + jitter.rotation * own.Signed3(),
                                 pose.scale * (1 + jitter.scale * own.Signed())};
                const float tone = 1 + jitter.tone * own.Signed();
                // Judged by the jittered pose, so any change of height or tilt ends it, and then
                // what is inside gets no terrain.
                const bool isGrounded = posed.at.y == 0 && posed.rotation.x == 0 && posed.rotation.z == 0;
                copies.push_back({turned * posed.Matrix(), own, tone, false, isGrounded});
            }
        }
    }
    for (int axis = 0; axis < 3; ++axis)
        if (mirror[axis]) AddMirrorImages(copies, axis);
    // Comes after mirroring, so that each image gets the ground height at its own place.
    if (standsOnTerrain && site.terrain)
        for (Copy& copy : copies) StandOnTerrain(copy.toParent, site);
    return copies;
}

}  // namespace platform::model
