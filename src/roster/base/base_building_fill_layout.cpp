/*
 * Shows the payment state of the base under construction: a price tag over the part being paid,
 * the overall progress, the pour button and the income storage. Both components read the amount
 * paid from the building system and keep no copy, so UpdateFillProgress has to be called after a
 * payment. The tag follows its part every frame by itself, because the base can be turned.
 */
#include "roster/base/base_building_fill_layout.h"

#include "platform/ui/ui.h"
#include "roster/base/base_building_fill_button.h"
#include "roster/base/base_building_renderer.h"
#include "roster/base/base_building_storage.h"
#include "roster/base/base_building_system.h"
#include "roster/base/base_controller.h"
#include "shell/ui/panel_view.h"

namespace game::base {

REGISTER_COMPONENT(BaseBuildingPriceView);
REGISTER_COMPONENT(BaseBuildingFillLayout);

void BaseBuildingPriceView::Describe(Fields& fields) {
    fields.Shared("baseBuildingSystem", baseBuildingSystem);
    fields.Child("leftPriceLabel", leftPriceLabel, "Label");
    fields.Child("baseBuildingRenderer", baseBuildingRenderer, "Stage");
}

void BaseBuildingPriceView::SetTargetBase(BaseController& currentBaseController) {
    _currentBase = &currentBaseController;
    GetObject().SetActive(true);
    UpdatePriceLabel();
}

void BaseBuildingPriceView::UpdatePriceLabel() {
    const int price = baseBuildingSystem->CurrentDesign().childPrice;
    // What the current part still needs: at a part price of 100 and 250 paid it is 100 - 50 = 50.
    // At exactly 200 it is 100, the full price of the next part, so the label never shows 0.
    leftPriceLabel->SetText(std::to_string(price - baseBuildingSystem->GetBaseData().currentResource % price));
}

void BaseBuildingPriceView::LateUpdate() {
    if (!_currentBase) return;
    // Whole parts paid give the index of the current one: 250 / 100 = 2, the third. The amount
    // must stay below the total price, or there is no such part.
    const int part = baseBuildingSystem->GetBaseData().currentResource / baseBuildingSystem->CurrentDesign().childPrice;
    const Vec3 anchor = _currentBase->child.at(static_cast<std::size_t>(part))->priceViewSnapTarget->Position();
    GetObject().SetPosition(baseBuildingRenderer->ToCanvas(anchor));
}

void BaseBuildingFillLayout::Describe(Fields& fields) {
    fields.Shared("baseBuildingSystem", baseBuildingSystem);
    fields.Child("baseBuildingPriceView", baseBuildingPriceView, "PriceView");
    fields.Child("fillBaseButton", fillBaseButton, "FillButton");
    fields.Child("baseBuildingStorage", baseBuildingStorage, "Storage");
    fields.Child("baseBuildingProgress", baseBuildingProgress, "Progress/Fill");
}

void BaseBuildingFillLayout::ShowBaseBuildingInfo(BaseController& baseItem) {
    baseBuildingPriceView->SetTargetBase(baseItem);
    UpdateFillProgress();
    Get<ui::PanelView>()->Show();
    fillBaseButton->Enable();
    // Only completed bases earn, and the first base has none before it.
    baseBuildingSystem->GetBaseData().ID > 0 ? baseBuildingStorage->Show() : baseBuildingStorage->Hide();
}

void BaseBuildingFillLayout::UpdateFillProgress() {
    baseBuildingProgress->fillAmount =
        static_cast<float>(baseBuildingSystem->GetBaseData().currentResource) /
        static_cast<float>(BaseBuildingSystem::TotalPrice(baseBuildingSystem->CurrentDesign()));
    baseBuildingPriceView->UpdatePriceLabel();
}

void BaseBuildingFillLayout::Hide() {
    Get<ui::PanelView>()->Hide();
    baseBuildingPriceView->Hide();
    fillBaseButton->Hide();
}

}  // namespace game::base
