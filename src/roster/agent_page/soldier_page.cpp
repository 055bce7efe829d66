/*
 * Runs the page where soldiers are browsed, bought, equipped and upgraded. Nearly every action
 * ends in ItemSelected, which stores the key in SelectedItemKey and redraws the preview, cells,
 * name, stat bars and buttons from the soldier system. The selected soldier may differ from the
 * equipped one, held in currentSoldierKey, and the stats and buttons depend on comparing the two.
 * Visits to an offer and scrolling to a cell run as routines.
 */
#include "roster/agent_page/soldier_page.h"

#include "combat/agents/soldier_system.h"
#include "economy/offers/offer_page.h"
#include "economy/offers/offer_system.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/agent_page/soldier_ui_item.h"
#include "roster/agent_page/soldier_upgrade_view.h"
#include "roster/previews/render_texture_view.h"
#include "roster/widgets/scroll_view_focus_functions.h"
#include "roster/widgets/stat_bar.h"
#include "roster/widgets/upgrade_bar.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/purchase_button.h"
#include "shell/ui/line_info_manager.h"
#include "shell/ui/navigation/navigation_bar_view.h"

namespace game::agent_page {

REGISTER_COMPONENT(SoldierPage);

namespace {

using audio::SoundManager;

/// Where the stat bars begin.
constexpr agents::SoldierStat LeastStats{.health = 140, .reloadSpeed = 90, .stability = 20};
constexpr float FocusSpeed = 1;

}  // namespace

void SoldierPage::Describe(Fields& fields) {
    fields.Shared("soldierSystem", soldierSystem);
    fields.Shared("offerSystem", offerSystem);
    fields.Child("upgradeBar", upgradeBar);
    fields.Child("agentScroll", agentScroll, "List");
    fields.Child("parent", parent, "List/Content");
    fields.Require("cellTemplate", cellTemplate);
    fields.Child("agentNameLabel", agentNameLabel, "NameLabel");
    fields.Child("buyButton", buyButton);
    fields.Child("equipButton", equipButton);
    fields.Child("backButton", backButton);
    fields.Child("buttonOffer", buttonOffer, "OfferButton");
    fields.Child("soldierUpgradeView", soldierUpgradeView, "UpgradeBlock");
    fields.Child("renderTextureView", renderTextureView, "Preview");
    fields.Child("upgradePointTarget", upgradePointTarget);
    fields.Child("healthStatBar", healthStatBar, "HealthBar");
    fields.Child("reloadSpeedBar", reloadSpeedBar);
    fields.Child("stability", stability, "StabilityBar");
    fields.Shared("currentRifleKey", currentRifleKey);
    fields.Shared("currentSniperKey", currentSniperKey);
}

void SoldierPage::OnCreate() {
    // Reads the key at the click, not now, when nothing is selected yet.
    equipButton->onClick.Listen(this, [this] { Equip(SelectedItemKey); });
    backButton->onClick.Listen(this, &SoldierPage::Hide);
    buttonOffer->onClick.Listen(this, &SoldierPage::OnButtonOfferClicked);
}

void SoldierPage::Show(bool withBackButton) {
    View().SetBehindOf(ui::PanelManager::Get<ui::NavigationBarView>()->GetObject());
    // The order behind the navigation bar is renewed on each call, but a page already open keeps
    // its selection and is not reported again.
    if (IsVisible()) return;

    upgradeBar->Init(soldierSystem->GetMaxLevel());
    backButton->GetObject().SetActive(withBackButton);
    soldierSystem->agentOnboarding->Set(false);
    if (AgentItems.empty()) CreateItems();
    // Must come before View().Show(): while the page is not visible, ItemSelected draws the
    // preview even for an unchanged key, which is needed because Hide took the preview away.
    ItemSelected(soldierSystem->currentSoldierKey->Get(), false);
    View().Show();
    analytics::AnalyticsController::TrackPanelOpenEvent("agent_page");
    StartRoutine(FocusEquippedAgent());
}

void SoldierPage::Hide() {
    View().Hide();
    renderTextureView->Hide();
}

void SoldierPage::CreateItems() {
    for (const agents::SoldierModel& model : *soldierSystem->soldierModels) {
        SoldierUIItem* item = AgentItems.emplace_back(Instantiate<SoldierUIItem>(cellTemplate, parent));
        // Puts each new cell in front, so models A, B, C appear as C, B, A, while AgentItems keeps
        // the order of the models.
        item->GetObject().SetAsFirstSibling();
        item->Init(model.key, {this, [this](const std::string& key) {
                                   SoundManager::PlaySoundEffect(SOUND_KEY("weapon_select"));
                                   ItemSelected(key, true);
                               }});
    }
}

// Gives null when no cell has the key.
Object* SoldierPage::GetItemView(std::string_view key) const {
    const auto item =
        std::ranges::find_if(AgentItems, [&](const SoldierUIItem* cell) { return cell && cell->Key() == key; });
    return item == AgentItems.end() ? nullptr : &(*item)->GetObject();
}

// Takes the key by value because callers pass SelectedItemKey itself, which is assigned below.
// After that move `key` must not be read.
void SoldierPage::ItemSelected(std::string key, bool statAnimation) {
    const agents::SoldierModel& model = soldierSystem->GetModel(key);
    if (key != SelectedItemKey || !IsVisible()) {
        const bool isSniper = model.equipment == agents::PresentationEquipment::Sniper;
        renderTextureView->ShowSoldier(key, (isSniper ? currentSniperKey : currentRifleKey)->Get(), model.equipment);
    }
    SelectedItemKey = std::move(key);
    for (SoldierUIItem* item : AgentItems) item->Refresh(SelectedItemKey);
    // Falls back to the model's own name when there is no translation for its key.
    agentNameLabel->SetText(Use<Localization>().Has(model.key) ? Translate(model.key) : model.name);
    SetStatInfo(statAnimation);
    ShowAction();
}

// Compares the selected soldier with the equipped one, on a scale from LeastStats to the system's
// maximum. When they are the same soldier, the bars are told to show an upgrade instead of a
// comparison.
void SoldierPage::SetStatInfo(bool isAnimated) {
    const std::string& equipped = soldierSystem->currentSoldierKey->Get();
    const auto most = soldierSystem->GetMaxValues();
    const auto [current, selected] = soldierSystem->GetCompareData(equipped, SelectedItemKey);
    const bool isUpgrade = SelectedItemKey == equipped;
    healthStatBar->Fill(current.health, selected.health, LeastStats.health, most.health, isAnimated, isUpgrade);
    reloadSpeedBar->Fill(current.reloadSpeed, selected.reloadSpeed, LeastStats.reloadSpeed, most.reloadSpeed,
                         isAnimated, isUpgrade);
    stability->Fill(current.stability, selected.stability, LeastStats.stability, most.stability, isAnimated, isUpgrade);
}

// Shows at most one of three buttons: equip for a soldier owned but not equipped, the offer for
// one not owned that has a live offer, and buy for the others not owned. The equipped soldier gets
// the upgrade block instead.
void SoldierPage::ShowAction() {
    const agents::SoldierInfo* owned = soldierSystem->GetAgentInfo(SelectedItemKey);
    const bool isEquipped = SelectedItemKey == soldierSystem->currentSoldierKey->Get();
    const bool isOffer = !owned && offerSystem->FindLiveSoldierOffer(SelectedItemKey);

    equipButton->GetObject().SetActive(owned && !isEquipped);
    buttonOffer->GetObject().SetActive(isOffer);
    buyButton->GetObject().SetActive(!owned && !isOffer);
    buyButton->Init(soldierSystem->GetModel(SelectedItemKey).price, {this, &SoldierPage::BuySoldier},
                    {this, [] { ui::LineInfoManager::Show(Translate(TEXT_KEY("not_enough_gold"))); }});

    if (isEquipped) {
        // After an upgrade the callback selects the same soldier again, which animates the bars to
        // the new stats and sets this block up afresh.
        soldierUpgradeView->Init(SelectedItemKey, {this, [this] { ItemSelected(SelectedItemKey, true); }});
    } else {
        soldierUpgradeView->Hide();
    }
    // A soldier that is not owned has no info, and so no level to show.
    if (owned) upgradeBar->UpdateView(owned->level);
}

void SoldierPage::Equip(std::string key) {
    // Has to precede ItemSelected, which reads currentSoldierKey to choose the buttons and the
    // stats to compare.
    soldierSystem->EquipAgent(*soldierSystem->currentSoldierKey, key);
    ItemSelected(std::move(key), true);
    SoundManager::PlaySoundEffect(SOUND_KEY("weapon_select"));
}

void SoldierPage::BuySoldier() {
    soldierSystem->BuySoldier(SelectedItemKey);
    // A bought soldier is equipped at once, which also refreshes the page, so the buy button goes.
    Equip(SelectedItemKey);
}

void SoldierPage::OnButtonOfferClicked() {
    SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    StartRoutine(VisitOffer());
}

Routine SoldierPage::VisitOffer() {
    // Looks the offer up again, as it may have ended since the button was shown.
    if (const offers::OfferData* offer = offerSystem->FindLiveSoldierOffer(SelectedItemKey)) {
        co_await ui::UntilHidden(offers::OfferPage::Open(offer->offerKey, true));
    }
    // The page may have been closed during the wait. If it is still open, this picks up a soldier
    // gained from the offer, or swaps the button of an offer that has ended.
    if (IsVisible()) ItemSelected(SelectedItemKey, true);
}

Routine SoldierPage::FocusEquippedAgent() {
    // Waits a frame after the page is shown before looking for the cell, so it scrolls to
    // whichever soldier is selected by then.
    co_await NextFrame();
    if (Object* cell = GetItemView(SelectedItemKey)) {
        co_await widgets::ScrollViewFocusFunctions::FocusOnItemCoroutine(*agentScroll, *cell, FocusSpeed);
    }
}

}  // namespace game::agent_page
