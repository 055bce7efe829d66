/*
 * Builds a row of marks for a level's steps and fills them one by one. InitializePoints has to
 * come before UpdateView, which finds no marks otherwise.
 */
#include "combat/hud/step_info_view.h"

#include "shell/util/fill_item.h"

namespace game::hud {

REGISTER_COMPONENT(StepInfoView);

void StepInfoView::Describe(Fields& fields) {
    fields.Child("contentParent", contentParent, ".");
    fields.Require("pointTemplate", pointTemplate);
    fields.Add("itemFillDuration", itemFillDuration);
}

void StepInfoView::OnCreate() {
    if (Instance()) return GetObject().Destroy();
    BecomeInstance();
}

void StepInfoView::InitializePoints(int stepCount) {
    // The list is emptied before its marks are destroyed, so a repeated call starts afresh. The
    // first mark then fills at once; a count of 0 leaves none.
    for (util::FillItem* point : std::exchange(_progressionPoints, {})) point->GetObject().Destroy();
    for (int i = 0; i < stepCount; ++i) {
        _progressionPoints.emplace_back(Instantiate<util::FillItem>(pointTemplate, contentParent));
    }
    UpdateView(0);
}

void StepInfoView::UpdateView(int stepIndex) {
    if (stepIndex < 0 || stepIndex >= std::ssize(_progressionPoints)) return;
    _progressionPoints[static_cast<std::size_t>(stepIndex)]->Fill(1, itemFillDuration);
}

}  // namespace game::hud
