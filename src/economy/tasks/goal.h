#pragma once

// A goal is a task or a mission of the battle pass: it counts an event channel up to a target and then waits to be
// claimed. Several of one kind may be open at once, so a goal is known by its handle, which empties when it is claimed
// or dropped.

#include "platform/ui/sprite.h"
#include "shell/game.h"

namespace game::tasks {

/// A kind of goal. Its name is its key.
class GoalModel : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// It counts the raises of the first, or adds up the payloads of the second.
    EventChannel* tickEvent = nullptr;
    IntEventChannel* amountEvent = nullptr;
    int target = 0;
    /// Stands in for a missing "<key>_description".
    std::string info;
    Sprite icon;
    int expAmount = 0;
};

struct GoalData {
    void Describe(Fields& fields);

    std::string key;
    int currentValue = 0, targetValue = 0;
    /// The target has been reached; a goal whose reward was taken is no longer stored.
    bool claimed = false;
};

class Goal final : public Owner {
public:
    Goal(GoalData data, const GoalModel* model) : Data(std::move(data)), Model(model) {}

    /// Does nothing without a model, or when it is complete or counting already.
    void StartCounting(Callback<> onCompleted);
    bool IsComplete() const { return Data.currentValue >= Data.targetValue; }
    /// 1 at the target, and more beyond it.
    float Progress() const;
    std::string Description() const;

    GoalData Data;
    /// Null for a stored goal of a kind that no longer exists.
    const GoalModel* Model;
    Signal<> OnChanged;

private:
    void Increment(int value);

    Callback<> _onCompleted;
};

}  // namespace game::tasks
