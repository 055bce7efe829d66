/*
 * Follows an enemy from his registration with the level step to the removal of his body. Two paths
 * report a death: OnEnemyHit raises the events that belong to a killing bullet, and OnHealthChange
 * does the bookkeeping for any cause, once. The target indicator is switched by the player's
 * arrival, by bullet time and by death, with _isDead keeping it off afterwards.
 */
#include "combat/enemies/enemy_controller.h"

#include "campaign/levels/level_step.h"
#include "combat/enemies/enemy_ai_controller.h"
#include "combat/enemies/enemy_patrol_behaviour.h"
#include "combat/enemies/point_container.h"
#include "combat/hits/damage_receiver.h"
#include "platform/render/model.h"
#include "platform/ui/offscreen_indicator.h"

namespace game::enemies {
namespace {

constexpr float BodySeconds = 5;
constexpr float BodyFadeSeconds = 0.4F;

}  // namespace

REGISTER_COMPONENT(EnemyViewReceiver);
REGISTER_COMPONENT(EnemyController);

void EnemyViewReceiver::Describe(Fields& fields) {
    fields.Child("headPoint", headPoint);
    fields.Child("bodyPoint", bodyPoint);
}

void EnemyController::Describe(Fields& fields) {
    fields.Shared("health", health, "local:health");
    fields.Child("viewReceiver", viewReceiver, ".");
    fields.Add("targetIndicator", targetIndicator);
    fields.Add("killEventList", killEventList);
    fields.Add("headshotKillEventList", headshotKillEventList);
    fields.Shared("currentKillCount", currentKillCount);
    fields.Shared("enemyKillEvent", enemyKillEvent);
}

void EnemyController::SetPatrolAndCoverPoints(Object* patrolPoints, Object* coverPoints, bool isLoop, float beginDelay,
                                              float crossWaitingDuration) {
    // A null object leaves the matching component as it was, and so does an enemy that lacks that
    // component.
    if (auto* patrol = Get<EnemyPatrolBehaviour>(); patrol && patrolPoints) {
        patrol->pointContainer = patrolPoints->Get<PointContainer>();
        patrol->isLoop = isLoop;
        patrol->beginDelay = beginDelay;
        patrol->crossWaitingDuration = crossWaitingDuration;
    }
    if (auto* ai = Get<EnemyAIController>(); ai && coverPoints) ai->coverPoints = coverPoints->Get<PointContainer>();
}

void EnemyController::OnStart() {
    _levelStep = GetInParent<levels::LevelStep>();
    if (_levelStep) {
        _levelStep->Register(this);
        _levelStep->OnPlayerArriveCover.Listen(this, [this] { ShowIndicator(true); });
    }
    Get<hits::DamageReceiver>()->OnBulletHit.Listen(this, &EnemyController::OnEnemyHit);
    health->OnChanged.Listen(this, &EnemyController::OnHealthChange);
    Shared<BoolVariable>("isBulletTime").OnChanged.Listen(this, [this](bool isOn) {
        // This listener outlives the death, so it has to check _isDead itself, or the end of
        // bullet time would mark a corpse.
        ShowIndicator(!isOn && !_isDead);
    });
    // An enemy made after his step began has missed the arrival signal, so he asks the step
    // directly. Without a step the indicator starts hidden.
    ShowIndicator(_levelStep && _levelStep->IsBegun());
}

void EnemyController::ShowIndicator(bool isShown) {
    if (targetIndicator) targetIndicator->SetEnabled(isShown);
}

void EnemyController::OnEnemyHit(const hits::HitInfo& hit) {
    if (!hit.kill) return;
    // A fatal headshot raises both lists, a fatal body shot only this one, and a wound neither.
    for (const EventChannel* channel : killEventList) channel->Raise();
    if (!hit.headshot) return;
    for (const EventChannel* channel : headshotKillEventList) channel->Raise();
}

void EnemyController::OnHealthChange(int value) {
    // The exchange runs only when the health is 0 or less, so a wound does not mark him dead.
    // Going from 30 to 0 passes on to the death; a further drop to -10 finds _isDead set and
    // returns, so he is counted once.
    if (value > 0 || std::exchange(_isDead, true)) return;
    ShowIndicator(false);
    if (_levelStep) {
        // Otherwise the player's arrival at a cover would show the indicator over a dead man.
        _levelStep->OnPlayerArriveCover.Remove(this);
        _levelStep->TargetDeath(this);
    }
    currentKillCount->Add(1);
    enemyKillEvent->Raise();
    onDead.Raise();
    // onDead is emptied once raised, so its listeners hear of the death a single time.
    onDead.Clear();
    RemoveBody();
}

void EnemyController::RemoveBody() {
    // The object goes after 5 seconds. The fade is delayed by 5 - 0.4 = 4.6 seconds and so ends as
    // the body disappears; the two constants must keep BodySeconds the larger.
    GetObject().Destroy(BodySeconds);
    TweenValue(this, 1.0F, 0, BodyFadeSeconds, [this](float alpha) {
        // At exactly 1 there is nothing to fade, and the tints of the models are left untouched.
        if (alpha == 1) return;
        for (Model* model : GetAllInChildren<Model>()) model->tint.a = alpha;
    }).SetDelay(BodySeconds - BodyFadeSeconds);
}

}  // namespace game::enemies
