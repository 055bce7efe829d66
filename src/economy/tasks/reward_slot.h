#pragma once

#include "shell/game.h"

namespace game::tasks {

class RewardParent;

/// One chest of the path.
class RewardSlot final : public Component {
public:
    enum class State { Locked, Unlocked, Collected };
    /// Where it stands from the bar.
    enum class Direction { Up, Down, Side };

    void Describe(Fields& fields) override;
    void Init(const std::string& chestKey, Direction itemDirection, const Callback<>& onCollect);
    void SetState(State state);

    State ItemState = State::Locked;

private:
    Ref<RewardParent> rewardParent;
    Ref<Object> stem;
    /// By direction.
    std::vector<Vec3> offsets;
};

}  // namespace game::tasks
