#include "shell/game.h"

namespace game::ui {

/// Turns its object about its own axes, in game time.
class RotateOverTime final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("RotationSpeed", RotationSpeed);
        fields.Add("axis", axis);
    }

private:
    void Update() override {
        Object& object = GetObject();
        object.SetLocalRotation(glm::normalize(object.LocalRotation() * Euler(axis * RotationSpeed * Time::Delta())));
    }

    /// Degrees a second.
    float RotationSpeed = 0;
    Vec3 axis{0, 0, 1};
};

REGISTER_COMPONENT(RotateOverTime);

}  // namespace game::ui
