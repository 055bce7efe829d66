#pragma once

#include "shell/game.h"

namespace platform {
class OffscreenIndicator;
}
namespace game::hits {
struct HitInfo;
}
namespace game::levels {
class LevelStep;
}

namespace game::enemies {

/// The points of an enemy that others look at and walk to.
class EnemyViewReceiver final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Object> headPoint, bodyPoint;
};

/// The root of an enemy: makes him a target of his level step, and tells the game of his death.
class EnemyController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Either object may be null; each holds a PointContainer.
    void SetPatrolAndCoverPoints(Object* patrolPoints, Object* coverPoints, bool isLoop, float beginDelay,
                                 float crossWaitingDuration);

    IntReference health;
    Ref<EnemyViewReceiver> viewReceiver;
    /// Emptied by his death.
    Signal<> onDead;

private:
    void OnStart() override;
    void OnEnemyHit(const hits::HitInfo& hit);
    void OnHealthChange(int value);
    void ShowIndicator(bool isShown);
    void RemoveBody();

    Ref<OffscreenIndicator> targetIndicator;
    /// Raised by a killing bullet; the second list only by one in the head.
    std::vector<EventChannel*> killEventList, headshotKillEventList;
    IntVariable* currentKillCount = nullptr;
    EventChannel* enemyKillEvent = nullptr;
    Ref<levels::LevelStep> _levelStep;
    bool _isDead = false;
};

}  // namespace game::enemies
