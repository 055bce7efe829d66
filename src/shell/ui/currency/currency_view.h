#pragma once

#include "shell/ui/currency/currency_type.h"
#include "shell/ui/currency/currency_view_item.h"
#include "shell/ui/page.h"

namespace game::ui {

/// The counters at the top of the screen.
class CurrencyView final : public Page {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide() { View().Hide(); }
    /// Null for Star.
    CurrencyViewItem* CounterOf(CurrencyType type) const;

    Ref<CurrencyViewItem> moneyView;
    Ref<CurrencyViewItem> goldView;
    Ref<CurrencyViewItem> baseResourceView;

private:
    void OnCreate() override;
};

}  // namespace game::ui
