#pragma once

#include "shell/game.h"

namespace platform {
class Image;
}

namespace game::util {

/// A bar that fills over game time.
class FillItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `value` is 0 to 1.
    void Fill(float value, float duration, float delay = 0);

    Ref<Image> fillImage;

private:
    void OnCreate() override;

    float startFillAmount = 1;
};

}  // namespace game::util
