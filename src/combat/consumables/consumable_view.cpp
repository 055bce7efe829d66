/*
 * Opens the page if consumables are enabled and the mission index has reached the start index, so
 * a start index of 3 shows it from index 3 on.
 */
#include "combat/consumables/consumable_view.h"

namespace game::consumables {

REGISTER_COMPONENT(ConsumableView);

void ConsumableView::Describe(Fields& fields) {
    fields.Shared("consumableStartIndex", consumableStartIndex);
    fields.Shared("consumableEnabled", consumableEnabled);
    fields.Shared("currentMissionIndex", currentMissionIndex);
}

void ConsumableView::Show() {
    if (consumableEnabled->Get() && currentMissionIndex->Get() >= consumableStartIndex->Get()) View().Show();
}

}  // namespace game::consumables
