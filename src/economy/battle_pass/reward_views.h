#pragma once

#include "economy/battle_pass/battle_pass_step.h"

namespace game::battle_pass {

/// How one kind of reward looks in its cell, and what collecting it does.
class RewardView {
public:
    /// A weapon that is owned by now is its chest, and the end of the adverts is gold when there are none.
    /// Null for a reward that cannot be collected. `model` must outlive the view.
    static std::unique_ptr<RewardView> For(const RewardModel& model);

    explicit RewardView(const RewardModel& model) : _model(model) {}
    virtual ~RewardView() = default;

    virtual Sprite Icon() const { return _model.icon; }
    virtual std::string Info() const = 0;
    virtual void Grant(Object& cell) const = 0;

protected:
    const RewardModel& _model;
};

}  // namespace game::battle_pass
