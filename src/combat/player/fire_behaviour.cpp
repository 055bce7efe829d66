#include "combat/player/fire_behaviour.h"

#include "platform/input/pointer.h"

namespace game::player {

/// Fires whenever the crosshair is on something worth hitting; lifting the finger before that fires nothing.
class FireOnAimBehaviour final : public FireBehaviour {
public:
    void Describe(Fields& fields) override {
        fields.Shared("isTouching", isTouching);
        fields.Shared("aimOnTarget", aimOnTarget);
    }

    FireDecision Decide() const override {
        if (aimOnTarget->Get()) return FireDecision::Fire;
        return isTouching->Get() ? FireDecision::Wait : FireDecision::GiveUp;
    }

private:
    BoolVariable* isTouching = nullptr;
    BoolVariable* aimOnTarget = nullptr;
};
REGISTER_ASSET(FireOnAimBehaviour);

class FireOnReleaseBehaviour final : public FireBehaviour {
public:
    void Describe(Fields& fields) override { fields.Shared("isTouching", isTouching); }

    FireDecision Decide() const override {
        if (isTouching->Get()) return FireDecision::Wait;
        // A touch that the system took away, as the window lost the focus, is no release.
        return Pointer::WasCancelled() ? FireDecision::GiveUp : FireDecision::Fire;
    }

private:
    BoolVariable* isTouching = nullptr;
};
REGISTER_ASSET(FireOnReleaseBehaviour);

}  // namespace game::player
