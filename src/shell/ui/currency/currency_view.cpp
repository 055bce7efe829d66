/*
 * Runs the bar of balance counters: it fills them once when the page is made, and hands one out by
 * currency for a caller to start counting or to aim coins at. It doesn't listen to the balances
 * itself.
 */
#include "shell/ui/currency/currency_view.h"

#include "roster/base/base_building_system.h"

namespace game::ui {

REGISTER_COMPONENT(CurrencyView);

void CurrencyView::Describe(Fields& fields) {
    fields.Child("moneyView", moneyView);
    fields.Child("goldView", goldView);
    fields.Child("baseResourceView", baseResourceView);
}

void CurrencyView::OnCreate() {
    moneyView->Init();
    goldView->Init();
    baseResourceView->Init();
}

void CurrencyView::Show() {
    moneyView->GetObject().SetActive(true);
    goldView->GetObject().SetActive(true);
    // Asked at each Show, so the resource counter follows whether base building is active at that
    // moment.
    baseResourceView->GetObject().SetActive(Asset<base::BaseBuildingSystem>().IsActive());
    View().Show();
}

CurrencyViewItem* CurrencyView::CounterOf(CurrencyType type) const {
    switch (type) {
        case CurrencyType::Money: return moneyView;
        case CurrencyType::Gold: return goldView;
        case CurrencyType::BaseResource: return baseResourceView;
        case CurrencyType::Star: break;
    }
    return nullptr;
}

}  // namespace game::ui
