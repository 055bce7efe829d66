/*
 * Shows the weapons of one type and keeps the list, stat bars, preview, action buttons and upgrade
 * block in step with SelectedWeaponKey. Show builds the cells once, refreshes and orders them,
 * then selects the equipped weapon; a tap on a cell takes the same path through ItemSelected.
 * Equipping, buying and upgrading change the weapon system first and then call UpdateState, which
 * rereads everything for the same selection. Hide empties the key, which turns UpdateState into a
 * no-op and lets the next Show select afresh.
 */
#include "roster/armory/armory_tab_view.h"

#include "campaign/chapters/chapter_manager.h"
#include "combat/weapons/async_mesh_loader.h"
#include "combat/weapons/weapon_system.h"
#include "economy/battle_pass/battle_pass_page.h"
#include "economy/battle_pass/battle_pass_system.h"
#include "economy/offers/offer_page.h"
#include "economy/offers/offer_system.h"
#include "economy/store/store_page.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/armory/armory_page.h"
#include "roster/armory/weapon_downloading_info.h"
#include "roster/armory/weapon_ui_item.h"
#include "roster/armory/weapon_upgrade_view.h"
#include "roster/previews/render_texture_view.h"
#include "roster/widgets/scroll_view_focus_functions.h"
#include "roster/widgets/spending.h"
#include "roster/widgets/stat_bar.h"
#include "roster/widgets/upgrade_bar.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/purchase_button.h"
#include "shell/ui/line_info_manager.h"
#include "shell/ui/navigation/navigation_bar_view.h"
#include "shell/ui/panel_manager.h"
#include "shell/ui/pointer_view.h"

namespace game::armory {

REGISTER_COMPONENT(ArmoryTabView);

namespace {

using audio::SoundManager;
using store::StorePage;
using ui::PanelManager;

constexpr float FocusDelay = 0.1F, FocusSpeed = 1;
/// A model that loads within this time shows no bar.
constexpr float DownloadBarDelay = 0.1F;
constexpr float DownloadDone = 0.99F;

}  // namespace

void ArmoryTabView::Describe(Fields& fields) {
    fields.Require("weaponType", weaponType);
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("offerSystem", offerSystem);
    fields.Shared("money", money);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("upgradeTutorialStartIndex", upgradeTutorialStartIndex);
    fields.Child("damageBar", damageBar);
    fields.Child("magazineBar", magazineBar);
    fields.Child("fireRateBar", fireRateBar);
    fields.Child("weaponNameLabel", weaponNameLabel, "NameLabel");
    fields.Require("cellTemplate", cellTemplate);
    fields.Child("buyButton", buyButton);
    fields.Child("equipButton", equipButton);
    fields.Child("buttonOffer", buttonOffer, "OfferButton");
    fields.Child("buttonPremium", buttonPremium, "PremiumButton");
    fields.Child("upgradeBar", upgradeBar);
    fields.Child("scrollRect", scrollRect, "List");
    fields.Child("itemParent", itemParent, "List/Content");
    fields.Require("upgradeIcon", upgradeIcon);
    fields.Child("armoryPage", armoryPage, "..");
    fields.Child("renderTextureView", renderTextureView, "Preview");
    fields.Child("weaponUpgradeView", weaponUpgradeView, "UpgradeBlock");
}

void ArmoryTabView::OnCreate() {
    equipButton->onClick.Listen(this, &ArmoryTabView::Equip);
    buttonOffer->onClick.Listen(this, &ArmoryTabView::OnButtonOfferClicked);
    buttonPremium->onClick.Listen(this, &ArmoryTabView::OnButtonPremiumClicked);
    // Stays connected while the tab is hidden, so the upgrade icon follows the balance even then.
    money->OnChanged.Listen(this, &ArmoryTabView::UpdateTabUpgradeInfo);
}

const std::string& ArmoryTabView::EquippedKey() const {
    return weaponSystem->EquippedKey(weaponType).Get();
}

void ArmoryTabView::Show() {
    Get<ui::PanelView>()->Show();
    // The cells outlive Hide and are reused on later visits.
    if (_items.empty()) CreateItems();
    // Must come before the ordering, because Refresh works out the OrderRank that it sorts by.
    for (WeaponUIItem* item : _items) item->Refresh(SelectedWeaponKey);
    OrderByUnlockedFirst();
    // The selected key is empty after Hide, so this is not dropped as a repeat even when the same
    // weapon is still equipped. The bars jump to their values here; they animate on a tap.
    ItemSelected(EquippedKey(), false);
    StartRoutine(FocusEquipWeapon());
}

void ArmoryTabView::Hide() {
    Get<ui::PanelView>()->Hide();
    renderTextureView->Hide();
    // UpdateState and the repeat check in ItemSelected both rely on an empty key meaning that
    // nothing is selected.
    SelectedWeaponKey.clear();
    // The bar belongs to the page and is shared by its tabs; a routine left running could fill it
    // for this tab's weapon while another tab is open.
    _downloadCheck.Stop();
}

void ArmoryTabView::CreateItems() {
    for (const weapons::WeaponModel& model : *weaponSystem->weaponModels) {
        if (model.type != weaponType) continue;
        _items.emplace_back(Instantiate<WeaponUIItem>(cellTemplate, itemParent))
            ->Init(model.key, {this, [this](const std::string& key) { ItemSelected(key, true); }});
    }
}

// Sorts a copy by ascending rank, then moves each cell to the end in turn, so the last one moved
// ends up last. Catalogue order A, B, C, D with ranks -1, -3, 2, -3 shows as B, D, A, C: the
// stable sort keeps B before D.
void ArmoryTabView::OrderByUnlockedFirst() {
    std::vector<WeaponUIItem*> ordered(_items.begin(), _items.end());
    std::ranges::stable_sort(ordered, {}, &WeaponUIItem::OrderRank);
    for (const WeaponUIItem* item : ordered) item->GetObject().SetAsLastSibling();
}

void ArmoryTabView::UpdateState() {
    // Guards the lookups below, which need the key of a real weapon.
    if (SelectedWeaponKey.empty()) return;
    for (WeaponUIItem* item : _items) item->Refresh(SelectedWeaponKey);
    SetStatInfo(true);
    ShowAction();
    UpdateTabUpgradeInfo();
}

// Gives null for a weapon of another type, and for every key before the first Show, when there are
// no cells.
Object* ArmoryTabView::GetItemView(std::string_view key) const {
    const auto item = std::ranges::find_if(_items, [&](const WeaponUIItem* cell) { return cell->Key() == key; });
    return item == _items.end() ? nullptr : &(*item)->GetObject();
}

void ArmoryTabView::UpdateTabUpgradeInfo() {
    // Depends on the equipped weapon, not the selected one, so it works while nothing is selected.
    upgradeIcon->SetActive(weaponSystem->IsUpgradeAvailable(EquippedKey()));
}

void ArmoryTabView::ItemSelected(std::string key, bool statAnimation) {
    // Comes before the repeat check, so a tap on the weapon already selected still makes a sound.
    SoundManager::PlaySoundEffect(SOUND_KEY("weapon_select"));
    if (key == SelectedWeaponKey) return;

    // Set ahead of the steps below, which read the new key from this field.
    SelectedWeaponKey = std::move(key);
    weaponNameLabel->SetText(weaponSystem->GetModel(SelectedWeaponKey).name);
    // A new selection changes neither ownership nor price, so the cells need no full Refresh.
    for (WeaponUIItem* item : _items) item->SetSelected(SelectedWeaponKey);
    SetStatInfo(statAnimation);
    renderTextureView->ShowWeapon(weaponType, SelectedWeaponKey);
    // Stopping the old routine first leaves one at a time driving the bar. The new one starts
    // after ShowWeapon because it looks for a loader in the object then on show.
    _downloadCheck.Stop();
    _downloadCheck = StartRoutine(CheckDownloadProgress());
    ShowAction();
}

void ArmoryTabView::SetStatInfo(bool isAnimated) {
    // Each bar runs from 0 to the value in GetMaxValues, so its scale stays the same from one
    // selection to the next.
    const auto most = weaponSystem->GetMaxValues();
    const auto [current, selected] = weaponSystem->GetCompareData(EquippedKey(), SelectedWeaponKey);
    const bool isUpgrade = SelectedWeaponKey == EquippedKey();
    damageBar->Fill(current.damage, selected.damage, 0, most.damage, isAnimated, isUpgrade);
    magazineBar->Fill(current.magazineSize, selected.magazineSize, 0, most.magazineSize, isAnimated, isUpgrade);
    fireRateBar->Fill(current.fireRate, selected.fireRate, 0, most.fireRate, isAnimated, isUpgrade);
}

// The four conditions exclude each other. A premium weapon that is not owned but on offer shows
// the offer button alone; once the offer ends, the premium button takes its place. The equipped
// weapon shows no button, but the upgrade block instead.
void ArmoryTabView::ShowAction() {
    const weapons::WeaponModel& model = weaponSystem->GetModel(SelectedWeaponKey);
    const weapons::WeaponInfo* owned = weaponSystem->GetWeaponInfo(model.key);
    const bool isEquipped = model.key == EquippedKey();
    const bool isOffer = !owned && offerSystem->FindLiveWeaponOffer(model.key);

    equipButton->GetObject().SetActive(owned && !isEquipped);
    buttonOffer->GetObject().SetActive(isOffer);
    buttonPremium->GetObject().SetActive(!owned && !isOffer && model.premium);
    buyButton->GetObject().SetActive(!owned && !isOffer && !model.premium);
    // Done even while the button is hidden. BuyWeapon and OnNotEnoughCurrency later read price and
    // currency back from the button, so it must match the selected weapon.
    buyButton->SetCurrency(model.currencyType);
    buyButton->Init(model.price, {this, &ArmoryTabView::BuyWeapon}, {this, &ArmoryTabView::OnNotEnoughCurrency});

    // The upgrade block reads the ownership record without a null check, so it is filled for the
    // equipped weapon and otherwise hidden.
    if (isEquipped) {
        weaponUpgradeView->Init(model.key, {this, &ArmoryTabView::UpgradeCompleted});
    } else {
        weaponUpgradeView->Hide();
    }
    if (owned) upgradeBar->UpdateView(owned->level);
}

void ArmoryTabView::Equip() {
    weaponSystem->EquipWeapon(SelectedWeaponKey);
    // Swaps the equip button for the upgrade block and compares the bars with the newly equipped
    // weapon.
    UpdateState();
    SoundManager::PlaySoundEffect(SOUND_KEY("weapon_select"));
}

void ArmoryTabView::BuyWeapon() {
    weaponSystem->AddWeapon(SelectedWeaponKey);
    analytics::AnalyticsController::TrackWeaponUnlockEvent(
        "armory", chapters::ChapterManager::Instance()->CurrentLevelID(), SelectedWeaponKey);
    // A bought weapon is equipped at once, which needs it to be owned first. The selection stays,
    // so the refresh inside leaves the same price and currency on the button for the report below.
    Equip();
    widgets::TrackSpending("weapon_unlock", buyButton->ItemPrice, money->Get(), buyButton->type);
}

void ArmoryTabView::OnNotEnoughCurrency() {
    ui::LineInfoManager::Show(Translate(widgets::ShortageKey(buyButton->type)));
    // A currency other than gold leads to the money section.
    const bool isGold = buyButton->type == CurrencyType::Gold;
    StartRoutine(armoryPage->StoreProgress(isGold ? StorePage::Category::Gold : StorePage::Category::Money));
}

void ArmoryTabView::UpgradeCompleted() {
    UpdateState();
    // The pointer is taken away during the upgrade tutorial's mission and left alone at other
    // times.
    if (currentMissionIndex->Get() != upgradeTutorialStartIndex->Get()) return;
    if (auto* pointer = PanelManager::Find<ui::PointerView>()) pointer->Hide();
}

void ArmoryTabView::OnButtonOfferClicked() {
    SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    const offers::OfferData* offer = offerSystem->FindLiveWeaponOffer(SelectedWeaponKey);
    // The offer may have ended since the button was shown; the refresh then puts the fitting
    // action in its place.
    if (!offer) return UpdateState();
    offers::OfferPage::Open(offer->offerKey, true);
    PanelManager::Get<ui::NavigationBarView>()->Show(ui::NavigationBarView::Tab::Mission);
}

void ArmoryTabView::OnButtonPremiumClicked() {
    SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    // A battle pass weapon leads to the pass while one is active; otherwise it goes to the store's
    // weapon section like other premium weapons.
    if (weaponSystem->GetModel(SelectedWeaponKey).battlePass && Asset<battle_pass::BattlePassSystem>().IsActive()) {
        return ui::PanelManager::Get<battle_pass::BattlePassPage>()->Show(true);
    }
    StartRoutine(armoryPage->StoreProgress(StorePage::Category::Weapon));
}

Routine ArmoryTabView::FocusEquipWeapon() {
    co_await Seconds(FocusDelay);
    // The equipped key is read after the wait, so a change made meanwhile is followed. Without a
    // matching cell the list does not scroll.
    if (Object* cell = GetItemView(EquippedKey())) {
        co_await widgets::ScrollViewFocusFunctions::FocusOnItemCoroutine(*scrollRect, *cell, FocusSpeed);
    }
}

Routine ArmoryTabView::CheckDownloadProgress() {
    const Ref<WeaponDownloadingInfo> bar = armoryPage->downloadingInfo;
    bar->Hide();
    co_await NextFrame();
    const Object* shown = renderTextureView->CurrentRenderObject();
    // Stays null when nothing is on show or the object has no loader; the loop is then skipped and
    // the bar remains hidden.
    const Ref<weapons::AsyncMeshLoader> loader = shown ? shown->GetInChildren<weapons::AsyncMeshLoader>() : nullptr;

    co_await Seconds(DownloadBarDelay);
    // Ends above 0.99 and does not wait for exactly 1: at 0.5 the bar is half full, at 0.99 it
    // still shows, at 0.995 it goes.
    while (loader && loader->LoadingPercent() <= DownloadDone) {
        bar->Fill(loader->LoadingPercent());
        co_await NextFrame();
    }
    bar->Hide();
}

}  // namespace game::armory
