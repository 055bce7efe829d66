/*
 * Relays changes of the money and gold balances, and the times of completed levels, into event
 * channels. Start hooks the listeners and needs the channels that DescribeChannels binds; each
 * level creation then stamps a start time, from which the completion handler measures.
 */
#include "economy/tasks/goal_events.h"

#include "shell/ui/currency/currency_type.h"

namespace game::tasks {

void GoalEvents::DescribeChannels(Fields& fields) {
    fields.Require("moneyEarnEvent", moneyEarnEvent);
    fields.Require("moneySpendEvent", moneySpendEvent);
    fields.Require("goldEarnEvent", goldEarnEvent);
    fields.Require("goldSpendEvent", goldSpendEvent);
    fields.Add("completeLevelUnder40SecEvent", completeLevelUnder40SecEvent);
    fields.Require("completeLevelUnderOneMinuteEvent", completeLevelUnderOneMinuteEvent);
}

void GoalEvents::Start() {
    Relay(*BalanceOf(CurrencyType::Money), moneyEarnEvent, moneySpendEvent);
    Relay(*BalanceOf(CurrencyType::Gold), goldEarnEvent, goldSpendEvent);
    Shared<IntEventChannel>("levelCreateEvent").Listen(this, [this] { _levelStartTime = Time::PreciseNow(); });
    Shared<EventChannel>("levelCompletedEvent").Listen(this, &GoalEvents::OnLevelComplete);
}

void GoalEvents::Relay(IntVariable& balance, IntEventChannel* earnEvent, IntEventChannel* spendEvent) {
    balance.OnChangedFrom.Listen(this, [earnEvent, spendEvent](int before, int now) {
        // Subtracting as doubles avoids int overflow. A balance going from 100 to 70 raises the
        // spend channel with 30; an unchanged one raises nothing.
        const int change = TruncateToInt(std::abs(static_cast<double>(now) - before));
        if (change > 0) (now > before ? earnEvent : spendEvent)->Raise(change);
    });
}

void GoalEvents::OnLevelComplete() {
    constexpr double FastSeconds = 40, Minute = 60;
    const double elapsed = Time::PreciseNow() - _levelStartTime;
    // Both limits are inclusive. A 35 second level raises the first channel, or the second when
    // the first is not set.
    if (completeLevelUnder40SecEvent && elapsed <= FastSeconds) {
        completeLevelUnder40SecEvent->Raise();
    } else if (elapsed <= Minute) {
        completeLevelUnderOneMinuteEvent->Raise();
    }
}

}  // namespace game::tasks
