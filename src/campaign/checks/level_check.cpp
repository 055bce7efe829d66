/*
 * Measures one level for what would spoil it in play: routes through walls, blocked cameras,
 * points off the navigation mesh, enemies that no shot can reach and a key crate out of sight.
 * CheckLevel makes an Inspection, which puts the level's colliders on a Stage and then follows the
 * covers in the order of play. The tests ask the physics and the navigation about that stage and
 * gather every problem as text instead of stopping at the first.
 */
#include "campaign/checks/level_check.h"

#include "campaign/checks/stage.h"
#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"
#include "campaign/levels/sub_step.h"
#include "combat/allies/support_soldier_spawner.h"
#include "combat/enemies/enemy_cover.h"
#include "combat/weapons/shot.h"
#include "platform/navigation/navigation.h"

namespace game::level_checks {
namespace {

constexpr int FewestCovers = 2, MostCovers = 5;
/// How far a point may lie above or below the ground, and beside the walkable part of it.
constexpr float GroundTolerance = 0.3F, MeshTolerance = 0.45F;
/// The running soldier, as two balls.
constexpr float BodyRadius = 0.22F;
constexpr std::array BodyHeights{0.65F, 1.45F};
constexpr float CameraRadius = 0.3F;
/// The head of a man who is out of cover, and how far he leans round a high one.
constexpr float HeadHeight = 1.5F, LeanReach = 0.6F;
constexpr float LongestCrateFall = 12;
/// Two men made at once nearer than a body's width, from elbow to elbow, stand inside each other, unless one of them
/// stands on a perch over the other.
constexpr float BodyWidth = 0.57F, OneLevel = 1.2F;

std::string Place(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

// Lives for a single Run. It keeps a reference to the plan, so the plan must outlive it, and it
// holds the Stage as a member so that the level's colliders are there for every query. Problems go
// through Add, which puts the current prefix in front.
class Inspection {
public:
    explicit Inspection(const LevelPlan& plan) : _plan(plan), _stage(plan.level->GetObject()) {}

    Problems Run() {
        CheckOrder();
        Vec3 from = _plan.level->playerSpawnPoint->Position();
        IsOnGround("the start", from);
        for (const CoverPlan& cover : _plan.covers) {
            // The number is the cover's place in the vector, counted from 1. It comes from the
            // address, so the loop must go by reference and not copy the cover.
            _prefix = fmt::format("cover {}: ", &cover - _plan.covers.data() + 1);
            // The exchange hands over the old position and keeps the new one, which chains the
            // runs: start to P1, P1 to P2, and then from P2 to the first point of the next cover.
            for (const Object* point : cover.route) CheckRun(std::exchange(from, point->Position()), point->Position());
            CheckCamera(cover);
            // In a base defense the entries are made from enemy covers and not from spawners, and
            // their spawn points are not compared.
            if (!_plan.isDefense) CheckStartsApart(cover.enemies);
            for (const SoldierPlan& enemy : cover.enemies) {
                CheckWalks(enemy);
                CheckCanBeHit(cover, enemy);
            }
        }
        _prefix = "an ally: ";
        // Allies must be able to walk to their points, but whether the player could hit them is
        // not asked.
        for (const SoldierPlan& ally : _plan.allies) CheckWalks(ally);
        _prefix.clear();
        CheckKeyCrate();
        return _problems;
    }

private:
    void Add(const std::string& problem) { _problems.push_back(_prefix + problem); }

    void CheckOrder() {
        // Only covers with enemies count towards the limits, so six covers of which one is empty
        // make five fights and pass. A base defense is exempt from the limits.
        const auto fights = std::ranges::count_if(_plan.covers, [](auto& cover) { return !cover.enemies.empty(); });
        if (!_plan.isDefense && (fights < FewestCovers || fights > MostCovers)) {
            Add(fmt::format("expected {} to {} covers with enemies", FewestCovers, MostCovers));
        }
        if (_plan.isDefense && _plan.level->BeginsByStealth()) Add("a base defense must raise the global alarm");
        for (const CoverPlan& cover : _plan.covers) {
            if (cover.subStep->coverModel.isMachinegun && &cover != &_plan.covers.back()) {
                Add("a gun post must be the last cover");
            }
        }
        for (const auto* ally : _plan.level->GetAllInChildren<allies::SupportSoldierSpawner>()) {
            const auto* step = ally->GetInParent<levels::LevelStep>();
            // An ally outside any step is reported like one in an earlier step. The null test
            // comes first, so the last step is looked up only when the ally has one.
            if (!step || step != _plan.level->GetAllInChildren<levels::LevelStep>().back()) {
                Add("allies belong in the last step");
            }
        }
    }

    // Reports the problem itself and returns the result, so a caller only has to decide whether to
    // go on.
    bool IsOnGround(std::string_view what, Vec3 point) {
        if (Navigation::GroundHeight(point, GroundTolerance)) return true;
        Add(fmt::format("{} at {} is not on the ground", what, Place(point)));
        return false;
    }

    // Only the end is tested for ground, because the start was tested as the end of the run
    // before, or by Run for the very first. The first ball that hits something ends the test, so a
    // run gives at most one message about obstacles.
    void CheckRun(Vec3 from, Vec3 to) {
        IsOnGround("the route", to);
        for (const float height : BodyHeights) {
            const auto hit = _physics.SphereCast(from + WorldUp * height, BodyRadius, to - from, Distance(from, to));
            if (hit) return Add(fmt::format("the route runs through {} at {}", hit->object->Name(), Place(hit->point)));
        }
    }

    void CheckCamera(const CoverPlan& cover) {
        // The ray finds a wall between the man and the camera. The ball finds what lies within 0.3
        // of the camera on any side, even when the line from the head is clear.
        const Vec3 head = cover.Point().Position() + WorldUp * HeadHeight, eye = cover.Eye();
        if (_physics.Raycast(head, eye - head, Distance(head, eye)) ||
            !_physics.OverlapSphere(eye, CameraRadius).empty()) {
            Add(fmt::format("the camera at {} is inside or behind something solid", Place(eye)));
        }
    }

    void CheckWalks(const SoldierPlan& soldier) {
        const Vec3 spawn = soldier.spawn->Position();
        // From a spawn point that is off the mesh no path could be trusted, so one message about
        // it replaces a row of others about the points.
        if (!IsWalkable("the spawn point", spawn)) return;
        for (const auto* points : {&soldier.covers, &soldier.patrol}) {
            for (const Object* point : *points) {
                const std::string_view what = points == &soldier.covers ? "the cover point" : "the patrol point";
                if (!IsWalkable(what, point->Position())) continue;
                const auto path = Use<Navigation>().FindPath(spawn, point->Position());
                // A path can be found and still stop short of its goal, hence the test for
                // completeness as well.
                if (path && path->isComplete) continue;
                Add(fmt::format("{} at {} cannot be reached from {}", what, Place(point->Position()), Place(spawn)));
            }
        }
    }

    // Compares each pair once. Men 0.4 apart and 0.2 different in height are reported; with 1.5
    // between their heights they pass, since one then stands above the other.
    void CheckStartsApart(const std::vector<SoldierPlan>& soldiers) {
        for (auto one = soldiers.begin(); one != soldiers.end(); ++one) {
            const Vec3 a = one->spawn->Position();
            for (auto other = std::next(one); other != soldiers.end(); ++other) {
                const Vec3 b = other->spawn->Position();
                if (Length(Flat(a - b)) < BodyWidth && std::abs(a.y - b.y) < OneLevel) {
                    Add(fmt::format("the men who appear at {} and {} stand inside each other", Place(a), Place(b)));
                }
            }
        }
    }

    bool IsWalkable(std::string_view what, Vec3 point) {
        if (!IsOnGround(what, point)) return false;
        // A path from the point to itself ends where the navigation places that point on the mesh.
        // If this is more than the tolerance away, the point is not on the mesh.
        const auto path = Use<Navigation>().FindPath(point, point);
        if (path && !path->corners.empty() && Distance(path->corners.back(), point) <= MeshTolerance) return true;
        Add(fmt::format("{} at {} is off the navigation mesh", what, Place(point)));
        return false;
    }

    // One cover point that can be hit is enough, and the search stops there. When all fail, the
    // message names the last point with its own obstacle.
    void CheckCanBeHit(const CoverPlan& cover, const SoldierPlan& enemy) {
        std::string obstacle;
        for (const Object* point : enemy.covers) {
            const auto* pose = point->Get<enemies::EnemyCover>();
            // Points to the side on which a high cover is left: with the player along +z from the
            // enemy this gives +x, so isRight moves the head 0.6 towards +x. At a low cover, or at
            // a point without an EnemyCover, the head stays straight above the point.
            const Vec3 right = glm::cross(WorldUp, Normalized(Flat(cover.Point().Position() - point->Position())));
            const float lean = pose && pose->isHigh ? (pose->isRight ? LeanReach : -LeanReach) : 0;
            obstacle = Obstacle(cover, point->Position() + WorldUp * HeadHeight + right * lean);
            if (obstacle.empty()) return;
        }
        Add(fmt::format("the enemy at {} can never be hit: {}", Place(enemy.covers.back()->Position()), obstacle));
    }

    /// Why no shot from a cover reaches a point; empty if one does. What is on the layer "Prop" can be shot away.
    std::string Obstacle(const CoverPlan& cover, Vec3 target) const {
        const Vec3 feet = cover.Point().Position();
        const Vec3 aim = cover.Point().TransformPoint(cover.subStep->coverModel.coverCameraAimPosition);
        const Vec3 rest = Normalized(aim - cover.Eye());
        // The view turns about the soldier's feet.
        const float yaw = SignedAngle(cover.Point().Forward(), Flat(target - feet), WorldUp);
        // The camera swings round the feet with the soldier, so the shot must be measured from the
        // turned place. From the resting eye the line could pass a wall that the real one hits.
        const Vec3 eye = feet + AngleAxis(yaw, WorldUp) * (cover.Eye() - feet);
        const Vec3 direction = Normalized(target - eye);

        const Vec2 limits = Shared<Variable<Vec2>>("angleLimits").Get();
        // The two limits are measured differently. The sideways one is compared with the turn
        // itself, the vertical one with the difference in y between two directions of length 1: a
        // limits.y of 36 allows 0.2 up or down from the resting view.
        if (std::abs(yaw) > limits.x || std::abs(direction.y - rest.y) > limits.y / 180)
            return "out of the aim's limits";
        // The shot starts ShotLead in front of the eye, so the cast is shorter by the same amount.
        // Zero or less means that the target is nearer than that start.
        const float length = Distance(eye, target) - weapons::ShotLead;
        if (length <= 0 || length > weapons::ShotRange) return "out of range";
        const auto hit = _physics.SphereCast(eye + direction * weapons::ShotLead, weapons::ShotRadius, direction,
                                             length, LayerMask::Of({"Default"}));
        return hit ? fmt::format("{} is in the way at {}", hit->object->Name(), Place(hit->point)) : "";
    }

    void CheckKeyCrate() {
        // Returns at once, since the tests below look at the first crate and need there to be one.
        if (_plan.keyCrates.size() != 1) return Add("expected one key crate");
        const Vec3 crate = _plan.keyCrates.front()->Position();
        if (!_physics.Raycast(crate, -WorldUp, LongestCrateFall)) Add("the key crate is not over solid ground");
        // Seeing the crate means that a shot from some cover would reach it, so the aim's limits
        // and range apply as they do for enemies. One cover is enough.
        if (std::ranges::none_of(_plan.covers,
                                 [&](const CoverPlan& cover) { return Obstacle(cover, crate).empty(); })) {
            Add("the key crate cannot be seen from any cover");
        }
    }

    const LevelPlan& _plan;
    Stage _stage;
    Physics& _physics = Use<Physics>();
    std::string _prefix;
    Problems _problems;
};

}  // namespace

Problems CheckLevel(const LevelPlan& plan) {
    return Inspection(plan).Run();
}

}  // namespace game::level_checks
