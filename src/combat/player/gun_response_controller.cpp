#include "combat/player/player_controller.h"
#include "combat/weapons/gun_config.h"

namespace game::player {

/// On a hand weapon: makes the aim point jump and settle after each shot.
class GunResponseController final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Child("gunConfig", gunConfig, ".");
        fields.Shared("isBulletTime", isBulletTime);
        fields.Require("shotResponse", shotResponse);
        fields.Add("angleMultiple", angleMultiple);
        fields.Add("responseDuration", responseDuration);
    }

private:
    void OnCreate() override { gunConfig->FireEvent.Listen(this, &GunResponseController::OnFire); }

    void OnFire() {
        _response.Stop();
        _response = StartRoutine(ShotResponse());
    }

    Routine ShotResponse() {
        co_await NextFrame();
        const PlayerController* player = PlayerController::Instance();
        if (!player) co_return;
        const Ref<Object> pivot = player->stepCameraAimPivot;
        // A jump that this shot cuts short keeps its resting place, or a burst would walk the aim away for good.
        const Vec3 rest = _rest.value_or(pivot->LocalPosition());
        _rest = rest;
        for (float time = 0; time < responseDuration && !isBulletTime->Get(); time += Time::Delta()) {
            pivot->SetLocalPosition(rest + WorldUp * shotResponse.Evaluate(time / responseDuration) * angleMultiple);
            co_await NextFrame();
        }
        pivot->SetLocalPosition(rest);
        _rest.reset();
    }

    Ref<weapons::GunConfig> gunConfig;
    BoolVariable* isBulletTime = nullptr;
    /// The height of the jump over its time, both from 0 to 1.
    Curve shotResponse;
    /// Metres at the aim point.
    float angleMultiple = 1;
    float responseDuration = 0.1F;
    std::optional<Vec3> _rest;
    RoutineHandle _response;
};
REGISTER_COMPONENT(GunResponseController);

}  // namespace game::player
