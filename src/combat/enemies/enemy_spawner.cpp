#include "combat/enemies/enemy_spawner.h"

#include "campaign/levels/level_step.h"
#include "campaign/levels/step_controller.h"
#include "campaign/levels/sub_step.h"
#include "combat/enemies/arrival.h"
#include "combat/enemies/battle_cues.h"
#include "combat/enemies/enemy_ai_controller.h"
#include "combat/enemies/enemy_config.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/enemy_cover.h"
#include "combat/enemies/point_container.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"

namespace game::enemies {
namespace {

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

}  // namespace

REGISTER_COMPONENT(EnemySpawner);

void EnemySpawner::Describe(Fields& fields) {
    fields.Require("config", config);
    fields.Add("isLoop", isLoop);
    fields.Add("beginDelay", beginDelay);
    fields.Add("crossWaitingDuration", crossWaitingDuration);
    fields.Child("spawnPoint", spawnPoint);
    fields.Child("coverPoints", coverPoints);
    fields.Child("patrolPoints", patrolPoints);
}

void EnemySpawner::Check() const {
    const auto isCover = [](const Object* point) { return point->Get<EnemyCover>() != nullptr; };
    if (coverPoints->Children().empty() || !std::ranges::all_of(coverPoints->Children(), isCover)) {
        throw ContentError(coverPoints->Path() + " needs one or more children, each with an EnemyCover");
    }
}

void EnemySpawner::OnStart() {
    PrepareRoute(*spawnPoint, patrolPoints->Get<PointContainer>());
    PrepareRoute(*spawnPoint, coverPoints->Get<PointContainer>());
}

void EnemySpawner::Spawn() {
    Object& enemy = *Instantiate(config->GetStep().resourcesPath, spawnPoint);
    enemy.Get<EnemyController>()->SetPatrolAndCoverPoints(patrolPoints, coverPoints, isLoop, beginDelay,
                                                          crossWaitingDuration);
    // The first step's men are in place before the curtain lifts.
    const auto* step = GetInParent<levels::LevelStep>();
    const auto* steps = step ? step->GetInParent<levels::StepController>() : nullptr;
    const bool isFirst = steps && !steps->Steps().empty() && steps->Steps().front().Get() == step;
    if (!isFirst && Shared<BoolVariable>("alarm").Get()) ArriveUnseen(enemy);
}

void EnemySpawner::ArriveUnseen(Object& enemy) const {
    const Vec3 spot = enemy.Position();
    if (!IsInPlayersSight(spot)) return;
    auto* ai = enemy.Get<EnemyAIController>();
    const auto* subStep = GetInParent<levels::SubStep>();
    if (!ai || !subStep) return;
    const Vec3 playerCover = subStep->CoverPoint().Position();
    const Object& firstCover = *coverPoints->Children().front();
    const EnemyCover& cover = *firstCover.Get<EnemyCover>();

    // Down behind the cover that he holds, as though he had been there all along.
    const bool isAtCover = Distance(spot, firstCover.Position()) < NearCover;
    const auto duck = [&] {
        if (cover.isStand || IsInPlayersSight(firstCover.Position(), cover.isHigh ? StandingHeight : KneelingHeight)) {
            return false;
        }
        enemy.SetPosition(firstCover.Position());
        cover.Pose(*ai->animator);
        ai->animator->SetTrigger("duck");
        return true;
    };
    if (isAtCover && duck()) return;

    if (!ai->TakesCoverWhereHeStands()) {
        std::vector<Vec3> taken;
        for (const auto* other : GetInParent<levels::LevelStep>()->GetAllInChildren<EnemyController>()) {
            if (&other->GetObject() != &enemy) taken.push_back(other->GetObject().Position());
        }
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
