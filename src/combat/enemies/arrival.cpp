#include "combat/enemies/arrival.h"

#include "combat/enemies/enemy_ai_controller.h"
#include "combat/enemies/enemy_cover.h"
#include "platform/animation/animator.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace game::enemies {
namespace {

/// Width over height: wider than any phone held upright, and a little more for what stands at an edge.
constexpr float ScreenAspect = 0.62F;
constexpr float EdgeMargin = 1.06F;
/// Heights of his boots, knees, belt, chest and helmet; the chest also a shoulder's width to either side.
constexpr std::array<float, 5> BodyHeights = {0.1F, 0.5F, 0.95F, 1.35F, 1.8F};
constexpr float ShoulderHalfWidth = 0.35F;
/// As the walkable ground keeps him from walls.
constexpr float BodyRadius = 0.2F;
/// What may stand between the eye and a point yet not hide it: the point's own surroundings.
constexpr float Slack = 0.05F;

constexpr std::array<float, 7> SearchRadii = {2.5F, 4, 5.5F, 7, 8.5F, 10, 12};
constexpr int SearchDirections = 16;
/// Each asks for a path, which is dear: past so many, it gives up.
constexpr int MostPathsAsked = 8;
constexpr float GroundReach = 2;
/// A way round something may be this much longer than the straight line.
constexpr float Detour = 1.6F;
constexpr float Elbowroom = 1.1F;
/// He may come from the player's side of his cover by no more than this.
constexpr float Flank = 1;

/// How far below a perch he starts to climb, and for how long.
constexpr float ClimbDepth = 1.9F;
constexpr float ClimbSeconds = 1.1F;
/// A place this much above the player's cover is a perch.
constexpr float PerchHeight = 1.5F;
/// A man ducked behind a low cover is no higher than it.
constexpr float KneelingHeight = 1;
/// How far back from the perch's edge he may climb.
constexpr std::array<float, 4> ClimbBehind = {0, 0.7F, 1.4F, 2.1F};
/// He appears at his cover when he is this near it.
constexpr float NearCover = 0.5F;

bool IsPointSeen(const Object& eye, float halfHeight, Vec3 point) {
    const Vec3 way = point - eye.Position();
    const Vec3 local = eye.InverseTransformDirection(way);
    if (local.z <= 0) return false;
    if (std::abs(local.y) > halfHeight * local.z || std::abs(local.x) > halfHeight * ScreenAspect * local.z) {
        return false;
    }
    const float distance = Length(way);
    return !Use<Physics>().Raycast(eye.Position(), way, distance - Slack, LayerMask::Of({"Default", "Prop"}),
                                   Triggers::Ignore);
}

/// Whether a man standing there would be inside a wall or a crate, which the cast for the ground does not see when it
/// starts inside or on top of it.
bool IsInsideScenery(Vec3 feet) {
    for (const float part : {BodyHeights[1], BodyHeights[3]}) {
        if (!Use<Physics>()
                 .OverlapSphere(feet + WorldUp * part, BodyRadius, LayerMask::Of({"Default", "Prop"}), Triggers::Ignore)
                 .empty()) {
            return true;
        }
    }
    return false;
}

float PathLength(Vec3 from, const NavMesh::Path& path) {
    float length = 0;
    for (const Vec3 corner : path.corners) length += Distance(from, std::exchange(from, corner));
    return length;
}

}  // namespace

bool IsInPlayersSight(Vec3 feet, float height) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Object& eye = camera->GetObject();
    const float halfHeight = std::tan(camera->fieldOfView * DegreesToRadians / 2) * EdgeMargin;
    const Vec3 aside = Normalized(ProjectOnPlane(eye.Right(), WorldUp)) * ShoulderHalfWidth;
    for (const float part : BodyHeights) {
        const Vec3 point = feet + WorldUp * (part * height / StandingHeight);
        if (IsPointSeen(eye, halfHeight, point)) return true;
    }
    const Vec3 chest = feet + WorldUp * (BodyHeights[3] * height / StandingHeight);
    return IsPointSeen(eye, halfHeight, chest + aside) || IsPointSeen(eye, halfHeight, chest - aside);
}

std::optional<Vec3> FindUnseenStart(Vec3 cover, Vec3 playerCover, std::span<const Vec3> taken) {
    const float playerDistance = Distance(cover, playerCover);
    // Away from the player first, so that of two places equally near he comes from behind.
    const Vec3 away = ProjectOnPlane(cover - playerCover, WorldUp);
    const float firstAngle = Length(away) > 0 ? std::atan2(away.x, away.z) : 0;
    int pathsAsked = 0;
    for (const float radius : SearchRadii) {
        for (int i = 0; i < SearchDirections; ++i) {
            // 0, +1, -1, +2, -2...: turning either way from straight back.
            const int turn = (i + 1) / 2 * (i % 2 == 0 ? -1 : 1);
            const float angle = firstAngle + static_cast<float>(turn) * 2 * Pi / SearchDirections;
            Vec3 place = cover + Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
            const std::optional<float> ground = Navigation::GroundHeight(place, GroundReach);
            if (!ground) continue;
            place.y = *ground;
            if (IsInsideScenery(place)) continue;
            if (Distance(place, playerCover) < playerDistance - Flank) continue;
            // Measured along the ground: one who stands up on a crate or a rick is still in the way, unless he is a
            // whole man's height above or below.
            const auto isNear = [&](Vec3 other) {
                return Length(ProjectOnPlane(other - place, WorldUp)) < Elbowroom &&
                       std::abs(other.y - place.y) < StandingHeight;
            };
            if (std::ranges::any_of(taken, isNear)) continue;
            if (IsInPlayersSight(place)) continue;
            if (++pathsAsked > MostPathsAsked) return std::nullopt;
            const auto path = Use<Navigation>().FindNearPath(place, cover);
            if (path && path->isComplete && PathLength(place, *path) <= radius * Detour) return place;
        }
    }
    return std::nullopt;
}

void PrepareArrival(Vec3 cover) {
    const Vec3 reach(SearchRadii.back(), 0, SearchRadii.back());
    Use<Navigation>().Prepare(cover - reach, cover + reach);
}

void ComeInUnseen(Object& enemy, const Object& firstCover, Vec3 playerCover, std::span<const Vec3> taken) {
    const Vec3 spot = enemy.Position();
    if (!IsInPlayersSight(spot)) return;
    auto* ai = enemy.Get<EnemyAIController>();
    const EnemyCover* cover = firstCover.Get<EnemyCover>();
    if (!ai || !cover) return;

    // Down behind the cover that he holds, as though he had been there all along.
    const bool isAtCover = Distance(spot, firstCover.Position()) < NearCover;
    const auto duck = [&] {
        if (cover->isStand ||
            IsInPlayersSight(firstCover.Position(), cover->isHigh ? StandingHeight : KneelingHeight)) {
            return false;
        }
        enemy.SetPosition(firstCover.Position());
        cover->Pose(*ai->animator);
        ai->animator->SetTrigger("duck");
        return true;
    };
    if (isAtCover && duck()) return;

    if (!ai->TakesCoverWhereHeStands()) {
        const Vec3 place = firstCover.Position();
        if (const std::optional<Vec3> start = FindUnseenStart(place, playerCover, taken)) {
            enemy.SetPosition(*start);
            enemy.SetRotation(LookRotation(ProjectOnPlane(place - *start, WorldUp)));
            return;
        }
        if (!isAtCover && duck()) return;
    }

    // Up to a perch, from below its edge on the side away from the player.
    if (spot.y - playerCover.y < PerchHeight) return;
    const Vec3 back = Normalized(ProjectOnPlane(spot - Camera::Main()->GetObject().Position(), WorldUp));
    for (const float behind : ClimbBehind) {
        const Vec3 below = spot - WorldUp * ClimbDepth + back * behind;
        if (IsInPlayersSight(below)) continue;
        enemy.SetPosition(below);
        ai->Hold();
        TweenMove(ai, enemy, spot, ClimbSeconds).OnComplete([ai = Ref(ai)] {
            if (ai) ai->Release();
        });
        return;
    }
}

}  // namespace game::enemies
