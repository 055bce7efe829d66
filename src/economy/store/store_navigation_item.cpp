/*
 * Ties the store page to its tab in the navigation bar: the tab's callbacks open and close the
 * page, while a routine started on enable refreshes the badge once a second.
 */
#include "economy/store/store_navigation_item.h"

#include "economy/store/store_page.h"
#include "economy/store/store_system.h"
#include "shell/ui/navigation/nav_bar_item.h"

namespace game::store {

REGISTER_COMPONENT(StoreNavigationItem);

void StoreNavigationItem::Describe(Fields& fields) {
    fields.Shared("storeSystem", storeSystem);
    fields.Child("label", label, "Indicator");
}

void StoreNavigationItem::OnCreate() {
    ui::NavBarItem& tab = *Get<ui::NavBarItem>();
    tab.onShowCallback.Listen(this, &StoreNavigationItem::OnShow);
    tab.onHideCallback.Listen(this, &StoreNavigationItem::OnHide);
}

Routine StoreNavigationItem::FollowFreeItems() {
    while (true) {
        // Comes before the test, so that the badge is judged by the corrected times.
        storeSystem->KeepFreeTimesNear();
        label->SetActive(storeSystem->IsFreeItemWaiting());
        co_await Seconds(1);
    }
}

void StoreNavigationItem::OnShow() {
    _page = ui::PanelManager::Get<StorePage>();
    _page->Show();
}

void StoreNavigationItem::OnHide() {
    // `_page` is emptied before the call, so a hide without a show before it does nothing.
    if (const Ref<StorePage> page = std::exchange(_page, nullptr)) page->Hide();
}

}  // namespace game::store
