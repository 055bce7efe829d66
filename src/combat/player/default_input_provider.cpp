#include "platform/input/pointer.h"
#include "shell/game.h"

namespace game::player {

/// Copies the finger into shared variables. It stands first in the game scene, so that all else sees this frame's.
class DefaultInputProvider final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Shared("isTouching", isTouching);
        fields.Shared("isTouchDown", isTouchDown);
        fields.Shared("mousePosition", mousePosition);
    }

private:
    void Update() override {
        isTouching->Set(Pointer::IsHeld());
        isTouchDown->Set(Pointer::WasPressed());
        mousePosition->Set(Vec3(Pointer::Position(), 0));
    }

    BoolVariable* isTouching = nullptr;
    BoolVariable* isTouchDown = nullptr;
    VectorVariable* mousePosition = nullptr;
};
REGISTER_COMPONENT(DefaultInputProvider);

}  // namespace game::player
