#pragma once

#include "shell/game.h"

namespace game::ui {

/// Shows toast lines.
class LineInfoManager final : public Component, public Singleton<LineInfoManager> {
public:
    void Describe(Fields& fields) override;

    /// `message` is already translated. Every toast plays "ui_error".
    static void Show(std::string message, float duration = 1);

private:
    void OnCreate() override;

    TemplatePath itemTemplate;
    Ref<Object> parent;
};

}  // namespace game::ui
