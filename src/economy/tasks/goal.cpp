/*
 * Counts a goal up from the event channels of its model. `StartCounting` subscribes, and each
 * event then passes through `Increment`, which updates `Data`, raises `OnChanged` and, on reaching
 * the target, calls the stored callback.
 */
#include "economy/tasks/goal.h"

#include "platform/services/localization.h"

namespace game::tasks {

void GoalModel::Describe(Fields& fields) {
    fields.Add("tickEvent", tickEvent);
    fields.Add("amountEvent", amountEvent);
    fields.Require("target", target);
    fields.Add("info", info);
    fields.Add("icon", icon);
    fields.Require("expAmount", expAmount);
}

void GoalData::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("currentValue", currentValue);
    fields.Add("targetValue", targetValue);
    fields.Add("claimed", claimed);
}

void Goal::StartCounting(Callback<> onCompleted) {
    // `_onCompleted` doubles as the mark that counting has begun, so a repeated call does not
    // subscribe twice.
    if (!Model || IsComplete() || _onCompleted) return;
    _onCompleted = std::move(onCompleted);
    if (Model->tickEvent) Model->tickEvent->Listen(this, [this] { Increment(1); });
    if (Model->amountEvent) Model->amountEvent->Listen(this, &Goal::Increment);
}

void Goal::Increment(int value) {
    // The subscriptions outlive completion; this keeps later events from calling the callback
    // again.
    if (IsComplete()) return;
    Data.currentValue = SaturatingAdd(Data.currentValue, value);
    Data.claimed = IsComplete();
    OnChanged.Raise();
    if (Data.claimed) _onCompleted();
}

float Goal::Progress() const {
    // A target of 0 counts as reached and avoids dividing by zero; 3 of 4 gives 0.75.
    return Data.targetValue > 0 ? static_cast<float>(Data.currentValue) / static_cast<float>(Data.targetValue) : 1;
}

std::string Goal::Description() const {
    const std::string key = Data.key + "_description";
    if (Use<Localization>().Has(key)) return Translate(key, Data.targetValue);
    return Model ? Model->info : "";
}

}  // namespace game::tasks
