#include "combat/player/character_state.h"

namespace game::player {

/// What the camera behind the running soldier follows. It takes up his heading slowly, so that a sidestep round a
/// cover does not throw the view about.
class ChasePivot final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Shared("characterState", characterState);
        fields.Add("turnRate", turnRate);
    }

private:
    // A level may begin to be played in the very frame in which he is placed.
    void OnCreate() override {
        characterState->OnChangedFrom.Listen(this, [this](CharacterState before, CharacterState) {
            if (before == CharacterState::Idle) _heading = GetObject().Parent()->Rotation();
        });
    }

    void LateUpdate() override {
        const bool isRunning = characterState->Get() == CharacterState::Running;
        _heading = Slerp(_heading, GetObject().Parent()->Rotation(), isRunning ? Time::Delta() * turnRate : 1);
        GetObject().SetRotation(_heading);
    }

    CharacterStateVariable* characterState = nullptr;
    /// The share of the way to his heading that it turns in a second.
    float turnRate = 1;
    Quat _heading = NoRotation;
};
REGISTER_COMPONENT(ChasePivot);

}  // namespace game::player
