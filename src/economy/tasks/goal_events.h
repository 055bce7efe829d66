#pragma once

#include "shell/game.h"

namespace game::tasks {

/// Turns changes of the balances, and the time that a won level took, into channels that goals can count. The tasks
/// and the battle pass each have their own, so that nothing is counted twice.
class GoalEvents final : public Owner {
public:
    /// Adds its channels to its owner's fields.
    void DescribeChannels(Fields& fields);
    void Start();

private:
    void Relay(IntVariable& balance, IntEventChannel* earnEvent, IntEventChannel* spendEvent);
    void OnLevelComplete();

    IntEventChannel* moneyEarnEvent = nullptr;
    IntEventChannel* moneySpendEvent = nullptr;
    IntEventChannel* goldEarnEvent = nullptr;
    IntEventChannel* goldSpendEvent = nullptr;
    /// Optional. A level that raises it does not raise the next.
    EventChannel* completeLevelUnder40SecEvent = nullptr;
    EventChannel* completeLevelUnderOneMinuteEvent = nullptr;

    double _levelStartTime = 0;
};

}  // namespace game::tasks
