#pragma once

#include "combat/player/character_state.h"

namespace game::enemies {
class PointContainer;
}

namespace game::player {

/// Moves the soldier along a route while he is Running.
class MovementController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without `shouldSwitchToCover` he is still Running at its end, ready for the next route.
    void Run(const enemies::PointContainer& pointContainer, float runSpeed, bool shouldSwitchToCover);

private:
    void Update() override;
    void Arrive();

    CharacterStateVariable* characterState = nullptr;
    /// The share of the way to the new heading that he turns in a second, in per cent.
    float rotateSpeed = 100;
    Ref<const enemies::PointContainer> _route;
    std::size_t _pointIndex = 0;
    float _runSpeed = 0;
    bool _shouldSwitchToCover = false;
};

}  // namespace game::player
