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

    void Update() override {
        Object& body = GetObject();
        if (characterState->Get() == CharacterState::Running) {
            const float share = Time::Delta() * StraighteningRate * fixRotateSpeed;
            body.SetLocalRotation(Slerp(body.LocalRotation(), NoRotation, share));
        } else if (characterState->Get() == CharacterState::Aim) {
            const Vec3 heading = ProjectOnPlane(aimPivot->Position() - body.Position(), WorldUp);
            body.SetRotation(LookRotation(Normalized(heading)) * AngleAxis(yOffset, WorldUp));
        }
    }

    CharacterStateVariable* characterState = nullptr;
    Ref<Object> aimPivot;
    /// Degrees.
    float yOffset = 0;
    float fixRotateSpeed = 0.1F;
};
REGISTER_COMPONENT(LookAtAimController);

}  // namespace game::player
