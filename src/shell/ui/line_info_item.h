#pragma once

#include "shell/game.h"

namespace platform {
class Text;
}

namespace game::ui {

/// One toast line. It pops in, stays, fades and destroys itself, in game time.
class LineInfoItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(std::string message, float duration);

private:
    Ref<Text> messageLabel;
};

}  // namespace game::ui
