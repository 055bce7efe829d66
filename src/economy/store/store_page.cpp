/*
 * Builds the store's cells and shows them in one of two forms: a tab that leaves room for the
 * navigation bar, or a pop-up with a back button. Both forms go through the longer `Show`, which
 * creates the cells the first time, adds labels for new offers, and then lays out and scrolls the
 * content. An empty crate section is the sign that nothing has been built yet, because the free
 * crate cell is put there unconditionally. After that the page follows shared variables and the
 * offer list through the listeners set in `OnCreate`.
 */
#include "economy/store/store_page.h"

#include "combat/weapons/weapon_system.h"
#include "economy/chests/chest_config.h"
#include "economy/chests/chest_page.h"
#include "economy/offers/offer_labels.h"
#include "economy/offers/offer_system.h"
#include "economy/profile/profile_view.h"
#include "economy/store/no_ads.h"
#include "economy/store/product_items.h"
#include "economy/store/rewarded_items.h"
#include "economy/store/store_system.h"
#include "platform/ui/ui.h"
#include "roster/widgets/scroll_view_focus_functions.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/object_flow.h"

namespace game::store {

REGISTER_COMPONENT(StorePage);

using ui::NavigationBarView;
using ui::PanelManager;

namespace {

constexpr float NavigationBarRoom = 300;
constexpr std::string_view FreeCrateKey = "SmallCrate";
constexpr std::string_view FreeConsumableKey = TEXT_KEY("grenade");  // also its text and its sprite
constexpr int FreeConsumableAmount = 3;

Object* NavigationBar() {
    // Null when there is no bar; both callers then leave the order of the views as it is.
    const auto* bar = PanelManager::Find<NavigationBarView>();
    return bar ? &bar->GetObject() : nullptr;
}

}  // namespace

Routine StorePage::ShowPopupAndWait(Category category, Object* over) {
    const Ref<StorePage> store = PanelManager::Get<StorePage>();
    store->ShowAsPopup(category);
    if (!over) over = NavigationBar();
    // Must follow `ShowAsPopup`, which on opening puts the view behind the navigation bar through
    // `SetForm`.
    if (over) store->View().SetFrontOf(*over);
    const Ref<profile::ProfileView> badge = PanelManager::Find<profile::ProfileView>();
    // Remembered so that a badge which was hidden before the pop-up opened is not brought up by
    // closing it.
    const bool coversBadge = badge && badge->IsVisible();
    if (coversBadge) badge->View().Hide(false);
    const IntVariable& tab = *store->currentNavbarIndex;
    // Read before the wait, to be compared after it: if the tab was 2 and is 1 once the store is
    // hidden, the badge is left alone.
    const int tabBefore = tab.Get();
    co_await ui::UntilHidden(store);
    // A chest may have led to another tab, which decides for itself about the badge.
    if (coversBadge && badge && tab.Get() == tabBefore) badge->Show(false);
}

void StorePage::Describe(Fields& fields) {
    fields.Shared("storeSystem", storeSystem);
    fields.Shared("offerSystem", offerSystem);
    fields.Shared("consumableProductData", consumableProductData);
    fields.Shared("crateProductData", crateProductData);
    fields.Shared("consumableEnabled", consumableEnabled);
    fields.Shared("currentNavbarIndex", currentNavbarIndex);
    fields.Require("freeMoneyCell", freeMoneyCell);
    fields.Require("moneyCell", moneyCell);
    fields.Require("goldCell", goldCell);
    fields.Require("freeConsumableCell", freeConsumableCell);
    fields.Require("consumableCell", consumableCell);
    fields.Require("freeCrateCell", freeCrateCell);
    fields.Require("crateCell", crateCell);
    fields.Require("weaponCell", weaponCell);
    fields.Require("weaponOfferLabel", weaponOfferLabel);
    fields.Require("soldierOfferLabel", soldierOfferLabel);
    fields.Child("noAdsProductItem", noAdsProductItem, "NoAds");
    fields.Child("chestContentParent", chestContentParent, "Crates");
    fields.Child("goldContentParent", goldContentParent, "GoldPacks");
    fields.Child("consumableContentParent", consumableContentParent, "Consumables");
    fields.Child("consumableContentHeader", consumableContentHeader, "ConsumablesHeader");
    fields.Child("weaponContentParent", weaponContentParent, "Weapons");
    fields.Child("weaponContentHeader", weaponContentHeader, "WeaponsHeader");
    fields.Child("coinContentParent", coinContentParent, "MoneyPacks");
    fields.Child("offerPivot", offerPivot);
    fields.Child("layoutGroup", layoutGroup, "Scroll/Content");
    fields.Child("scrollRect", scrollRect, "Scroll");
    fields.Child("backButton", backButton, "CloseButton");
    fields.Child("coinFlow", coinFlow);
    fields.Child("goldFlow", goldFlow);
}

void StorePage::OnCreate() {
    storeSystem->hasNoAds->OnChanged.Listen(this,
                                            [this](bool isHeld) { noAdsProductItem->GetObject().SetActive(!isHeld); });
    // Takes the label away together with its offer, so `AddMissingOfferLabels` only ever has to
    // add.
    offerSystem->availableOffers->OnRemoved.Listen(this, [this](const offers::OfferModel& offer) {
        offers::RemoveOfferLabel(_currentOfferLabels, offer.offerKey);
    });
    // An offer taken in the pop-up form ends on the Mission tab, which the store must not go on covering.
    currentNavbarIndex->OnChanged.Listen(this, [this](int tab) {
        if (tab == static_cast<int>(NavigationBarView::Tab::Mission)) Hide();
    });
    backButton->onClick.Listen(this, [this] {
        audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
        Hide();
    });
    // Configuration that arrives late may switch consumables off under the open store, after which they would be
    // paid for and never given.
    consumableEnabled->OnChanged.Listen(this, [this] {
        // Before the first build there is nothing to correct: `CreateProducts` will read the flag
        // itself.
        if (chestContentParent->ChildCount() == 0) return;
        CreateConsumableCells();
        Rect::Of(GetObject()).RebuildLayout();
    });
}

// The longer `Show` returns at once for a visible page, so an open pop-up has to be given the tab
// form here: its back button goes and its view returns behind the bar. A hidden page gets its form
// from the longer `Show` instead.
void StorePage::Show() {
    SetLowerOffset(NavigationBarRoom);
    if (IsVisible()) SetForm(false);
    Show(false, false);
}

void StorePage::ShowAsPopup(Category category) {
    SetLowerOffset(0);
    Show(true, false);
    // Comes last because opening the page scrolls to the offers, and the category asked for must
    // win over that.
    SetFocus(category, false);
}

// The order of the steps matters. Cells and offer labels must exist before the layout is rebuilt,
// and the rebuild must come before the scrolling, which depends on where the layout has put the
// sections.
void StorePage::Show(bool withBackButton, bool withShowSequence) {
    if (IsVisible()) return;
    SetForm(withBackButton);
    View().Show();
    if (chestContentParent->ChildCount() == 0) CreateProducts();
    AddMissingOfferLabels();
    // Runs over the old labels as well as the new ones, since `Hide` stopped their countdowns.
    for (offers::OfferLabel* label : _currentOfferLabels) label->StartCountdown();

    Rect::Of(GetObject()).RebuildLayout();
    scrollRect->SetNormalizedPosition({0, 0});
    SetFocus(Category::Offer, withShowSequence);
}

void StorePage::Hide() {
    View().Hide(true);
    // The labels stay in the list, only stopped, and the next `Show` starts them again.
    for (offers::OfferLabel* label : _currentOfferLabels) label->StopCountdown();
}

void StorePage::SetFocus(Category category, bool isSequence) {
    // Indexed by the value of the category, so the order must stay that of `StoreCategory`:
    // `Weapon` is 3 and picks `weaponContentParent`. A new category needs its anchor at the same
    // place.
    const std::array<Object*, 6> anchors{offerPivot,          chestContentParent, consumableContentParent,
                                         weaponContentParent, goldContentParent,  coinContentParent};
    const auto index = static_cast<std::size_t>(category);
    // A value outside the enum scrolls nowhere. A negative one turns into a huge index in the cast
    // and is caught here too.
    if (index >= anchors.size()) return;
    if (isSequence) {
        StartRoutine(widgets::ScrollViewFocusFunctions::FocusOnItemCoroutine(*scrollRect, *anchors[index], 1));
    } else {
        widgets::ScrollViewFocusFunctions::FocusOnItem(*scrollRect, *anchors[index]);
    }
}

void StorePage::SetForm(bool withBackButton) {
    if (const Object* bar = NavigationBar()) View().SetBehindOf(*bar);
    backButton->GetObject().SetActive(withBackButton);
}

void StorePage::SetLowerOffset(float offset) {
    Rect& area = scrollRect->GetRect();
    // Only the lower edge moves and the left one keeps its value. An offset of 300 lifts the edge
    // above the room kept for the bar, and 0 takes that room back for the pop-up.
    area.SetOffsetMin({area.OffsetMin().x, offset});
}

// Meant to run once, as the caller checks: apart from the consumables, these sections do not test
// for cells they already have, and a second run would double them. In each section with a free
// cell, that cell is created before the ones with a price.
void StorePage::CreateProducts() {
    noAdsProductItem->Init();
    CreateCrateCells();
    for (const CurrencyPacketData& pack : *storeSystem->goldProductData) {
        Instantiate<GoldProductItem>(goldCell, goldContentParent)->Init(pack, goldFlow);
    }
    CreateConsumableCells();
    CreateWeaponCells();
    Instantiate<CoinCurrencyRewardedItem>(freeMoneyCell, coinContentParent)->Init(coinFlow);
    for (const CurrencyPacketData& pack : *storeSystem->coinCurrencyPacketData) {
        Instantiate<CurrencyProductItem>(moneyCell, coinContentParent)->Init(pack, coinFlow);
    }
}

void StorePage::CreateCrateCells() {
    Instantiate<ChestRewardedItem>(freeCrateCell, chestContentParent)
        ->Init(std::string(FreeCrateKey), 0, chests::ChestPage::BackTo(NavigationBarView::Tab::Store));
    for (const ChestProductData& row : *crateProductData) {
        const chests::ChestModel* model = Asset<chests::ChestConfig>().Find(row.chestKey);
        // A row whose crate is not in the configuration gets no cell, and the rest of the list
        // goes on.
        if (model) Instantiate<CrateProductItem>(crateCell, chestContentParent)->Init(row, *model);
    }
}

// May be called again whenever the flag changes. The section's visibility is set each time, but
// the cells are made at most once: switching consumables off only hides them, and switching them
// on again shows the same ones.
void StorePage::CreateConsumableCells() {
    consumableContentParent->SetActive(consumableEnabled->Get());
    consumableContentHeader->SetActive(consumableEnabled->Get());
    if (!consumableEnabled->Get() || consumableContentParent->ChildCount() > 0) return;
    Instantiate<ConsumableRewardedItem>(freeConsumableCell, consumableContentParent)
        ->Init(std::string(FreeConsumableKey), FreeConsumableAmount);
    for (const ConsumablePacketData& row : *consumableProductData) {
        Instantiate<ConsumableProductItem>(consumableCell, consumableContentParent)->Init(row);
    }
}

void StorePage::CreateWeaponCells() {
    const auto& weaponSystem = Asset<weapons::WeaponSystem>();
    for (const PremiumWeaponProduct& row : *storeSystem->premiumWeaponList) {
        const weapons::WeaponModel* model = weaponSystem.FindModel(row.weaponKey);
        // Passes over rows without a model and weapons for which the weapon system already has an
        // entry.
        if (!model || weaponSystem.GetWeaponInfo(row.weaponKey)) continue;
        Instantiate<WeaponProductItem>(weaponCell, weaponContentParent)
            ->Init(*model, {this, &StorePage::UpdateWeaponSection});
    }
    // Also needed when the loop made no cell: with no children `hasCells` is false, and section
    // and header are both hidden.
    UpdateWeaponSection();
}

void StorePage::UpdateWeaponSection() {
    const bool hasCells = std::ranges::any_of(weaponContentParent->Children(), &Object::IsActiveSelf);
    weaponContentParent->SetActive(hasCells);
    weaponContentHeader->SetActive(hasCells);
}

// Called on each opening. Offers that already have a label are skipped, as are those without a
// configuration row and those of a type other than weapon or soldier.
void StorePage::AddMissingOfferLabels() {
    using offers::OfferType;
    for (const offers::OfferModel& offer : *offerSystem->availableOffers) {
        const offers::OfferData* row = offerSystem->config->Find(offer.offerKey);
        if (!row || (row->offerType != OfferType::Weapon && row->offerType != OfferType::Soldier)) continue;
        const auto shows = [&offer](const auto& label) { return label->OfferKey() == offer.offerKey; };
        if (std::ranges::any_of(_currentOfferLabels, shows)) continue;

        const TemplatePath& look = row->offerType == OfferType::Weapon ? weaponOfferLabel : soldierOfferLabel;
        auto* label = Instantiate<offers::OfferLabel>(look, &layoutGroup->GetObject());
        label->Init(*row);
        _currentOfferLabels.emplace_back(label);
        // The list already counts the new label, so labels line up behind the pivot in the order
        // they were added: with the pivot at 2, the first goes to 3 and the second to 4.
        label->GetObject().SetSiblingIndex(offerPivot->SiblingIndex() + static_cast<int>(_currentOfferLabels.size()));
    }
}

}  // namespace game::store
