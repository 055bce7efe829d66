#include "combat/player/character_state.h"

namespace game::player {

/// Turns the body towards the aim point while he aims, and straightens it again as he runs. Arriving at a cover, which
/// turns the soldier to face it, the body settles into that facing rather than taking it in one frame.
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
    /// Seconds in which the body turns from his run to the cover's facing, while his pose fades from run to cover.
    static constexpr float SettleSeconds = 0.3F;

    void OnStart() override { characterState->OnChanged.Listen(this, &LookAtAimController::OnStateChanged); }

    void OnStateChanged(CharacterState state) {
        if (state == CharacterState::Cover && _lastState == CharacterState::Running) {
            // The soldier has just been turned to the cover: the body keeps the heading in which it was seen.
            GetObject().SetRotation(_seen);
            _settleFrom = GetObject().LocalRotation();
            _settleAge = 0;
        } else if (state == CharacterState::Aim || state == CharacterState::Running || state == CharacterState::Idle) {
            // These turn the body, or leave it, themselves.
            _settleAge = SettleSeconds;
        }
        _lastState = state;
    }

    void LateUpdate() override { _seen = GetObject().Rotation(); }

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
        } else if (_settleAge < SettleSeconds && characterState->Get() != CharacterState::Dead) {
            // In cover, and also at a gun post, which he mans as soon as he is at its cover. A death leaves the body to
            // his fall, and one brought back in that cover settles on from where he fell.
            _settleAge += Time::Delta();
            body.SetLocalRotation(Slerp(_settleFrom, NoRotation, glm::smoothstep(0.0F, SettleSeconds, _settleAge)));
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
    CharacterState _lastState = CharacterState::Idle;
    Quat _seen{1, 0, 0, 0};
    Quat _settleFrom{1, 0, 0, 0};
    /// Past the settling until he arrives somewhere.
    float _settleAge = SettleSeconds;
};
REGISTER_COMPONENT(LookAtAimController);

}  // namespace game::player
