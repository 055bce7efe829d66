#pragma once

#include "shell/game.h"

namespace game::util {
class FillItem;
}

namespace game::hud {

/// A mark for each step of the level, filled as that step begins.
class StepInfoView final : public Component, public Singleton<StepInfoView> {
public:
    void Describe(Fields& fields) override;

    void InitializePoints(int stepCount);
    /// An index without a mark is ignored.
    void UpdateView(int stepIndex);

private:
    void OnCreate() override;

    Ref<Object> contentParent;
    TemplatePath pointTemplate;
    float itemFillDuration = 1;
    std::vector<Ref<util::FillItem>> _progressionPoints;
};

}  // namespace game::hud
