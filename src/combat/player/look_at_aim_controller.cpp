#include "combat/player/character_state.h"

namespace game::player {

/// Turns the body towards the aim point while he aims, and straightens it again as he runs.
class LookAtAimController final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Shared("characterState", characterState);
        fields.Child("aimPivot", aimPivot, "StepCameraAimPivot");
        fields.Add("yOffset", yOffset);
        fields.Add("fixRotateSpeed", fixRotateSpeed);
    }

private:
    static constexpr float StraighteningRate = 20;
    /// Seconds in which the body comes round to the aim as he leans out, while his pose fades from cover to aim: the
    /// view may have been turned behind the cover, and turning at once would swing him, feet and all, in one frame.
    static constexpr float TurnInSeconds = 0.2F;

    void Update() override {
        Object& body = GetObject();
        if (characterState->Get() == CharacterState::Running) {
            const float share = Time::Delta() * StraighteningRate * fixRotateSpeed;
            body.SetLocalRotation(Slerp(body.LocalRotation(), NoRotation, share));
        } else if (characterState->Get() == CharacterState::Aim) {
            if (!_isAiming) {
                _isAiming = true;
                _aimAge = 0;
                _turnFrom = body.Rotation();
            }
            _aimAge += Time::Delta();
            const Vec3 heading = ProjectOnPlane(aimPivot->Position() - body.Position(), WorldUp);
            const Quat wanted = LookRotation(Normalized(heading)) * AngleAxis(yOffset, WorldUp);
            body.SetRotation(_aimAge >= TurnInSeconds
                                 ? wanted
                                 : Slerp(_turnFrom, wanted, glm::smoothstep(0.0F, TurnInSeconds, _aimAge)));
        }
        if (characterState->Get() != CharacterState::Aim) _isAiming = false;
    }

    CharacterStateVariable* characterState = nullptr;
    Ref<Object> aimPivot;
    /// Degrees.
    float yOffset = 0;
    float fixRotateSpeed = 0.1F;
    bool _isAiming = false;
    float _aimAge = 0;
    Quat _turnFrom{1, 0, 0, 0};
};
REGISTER_COMPONENT(LookAtAimController);

}  // namespace game::player
