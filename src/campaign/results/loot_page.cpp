/*
 * Presents a list of rewards one step at a time and waits for a button press between them. Present
 * hands each record to the ShowStep overload for its type, which picks a picture, a text and a
 * button for ShowLoot. ShowLoot clears _isCurrentStepDone and the button handlers set it again
 * through MarkStepAsCompleted, which lets Present go on. What a handler needs to know about the
 * step, such as a key or a sum, is kept in members, since the press comes much later.
 */
#include "campaign/results/loot_page.h"

#include "combat/agents/soldier_system.h"
#include "combat/weapons/weapon_system.h"
#include "economy/store/store_products.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/audio/sound_manager.h"

namespace game::results {

REGISTER_COMPONENT(LootPage);

namespace {

constexpr std::string_view DoublingPlacement = "loot_page_double_currency";
constexpr float PopScale = 1.5F;
constexpr float PopSeconds = 0.2F;

Sprite PackIcon(std::string_view packList, int amount) {
    return store::PackIconFor(Shared<store::CurrencyPacketList>(packList), amount);
}

}  // namespace

void LootPage::Describe(Fields& fields) {
    fields.Shared("adsSystem", adsSystem);
    fields.Shared("soldierSystem", soldierSystem);
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("money", money);
    fields.Child("lootName", lootName);
    fields.Child("titleText", titleText, "Title");
    fields.Child("titleRibbon", titleRibbon);
    fields.Child("burst", burst);
    fields.Child("moneyImage", moneyImage);
    fields.Child("goldImage", goldImage);
    fields.Child("consumableImage", consumableImage);
    fields.Child("infinityEnergyImage", infinityEnergyImage);
    fields.Child("weaponImage", weaponImage);
    fields.Child("soldierImage", soldierImage);
    fields.Child("multipleRewardedButton", multipleRewardedButton);
    fields.Child("collectButton", collectButton);
    fields.Child("equipButton", equipButton);
}

void LootPage::OnCreate() {
    collectButton->onClick.Listen(this, &LootPage::CollectCurrencyLoot);
    // The callback is looked up at the press, not here, because the weapon and soldier steps each
    // put in their own.
    equipButton->onClick.Listen(this, [this] { _equip(); });
    multipleRewardedButton->Init({this, &LootPage::CollectMultipliedMoneyReward}, std::string(DoublingPlacement));
    ClearCanvas();
}

void LootPage::ShowLoots(std::string title, std::vector<LootData> loots) {
    // The handle of the previous presentation is passed on before it is replaced, so presentations
    // form a chain: a third one waits for the second, which waits for the first.
    _presentation = StartRoutine(Present(std::move(title), std::move(loots), _presentation));
}

Routine LootPage::ShowLootCoroutine(std::string title, std::vector<LootData> loots) {
    ShowLoots(std::move(title), std::move(loots));
    // Waits on a copy of the handle, so that a later ShowLoots, which replaces the member, does
    // not change what this caller waits for.
    co_await RoutineHandle(_presentation);
}

void LootPage::Hide() {
    SetTitle({});
    View().Hide(true);
}

Routine LootPage::Present(std::string title, std::vector<LootData> loots, RoutineHandle earlier) {
    // Two presentations at once would share the same buttons and the same done flag.
    if (earlier.IsRunning()) co_await earlier;
    ClearCanvas();
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("level_bonus"));
    SetTitle(std::move(title));
    for (const LootData& loot : loots) {
        std::visit([this](const auto& record) { ShowStep(record); }, loot);
        // A step that showed nothing never cleared the flag, so the wait is over at once and the
        // loot is skipped.
        co_await Until([this] { return _isCurrentStepDone; });
    }
    Hide();
}

void LootPage::ShowStep(const MoneyLootData& loot) {
    // Kept for OnVideoEnded, which pays the same sum again: for a loot of 500 a watched video adds
    // another 500.
    _moneyReward = loot.amount;
    multipleRewardedButton->GetObject().SetActive(loot.canMultiply);
    if (loot.canMultiply) multipleRewardedButton->StartCheck();
    ShowLoot(*collectButton, *moneyImage, PackIcon("coinCurrencyPacketData", loot.amount),
             FormatText("{0:n0} {1}", loot.amount, Translate(TEXT_KEY("cash"))));
}

void LootPage::ShowStep(const GoldLootData& loot) {
    ShowLoot(*collectButton, *goldImage, PackIcon("goldProductData", loot.amount),
             FormatText("{0:n0} {1}", loot.amount, Translate(TEXT_KEY("gold"))));
}

void LootPage::ShowStep(const WeaponLootData& loot) {
    const weapons::WeaponModel* model = weaponSystem->FindModel(loot.key);
    // Returning before ShowLoot leaves the step marked as done, which is how an unknown key is
    // skipped.
    if (!model) return;
    _weaponKey = loot.key;
    // Only the equip button is shown in this step, so equipping is what leads on to the next one.
    _equip = {this, &LootPage::EquipWeapon};
    ShowLoot(*equipButton, *weaponImage, Sprite::Find(model->iconPath), model->name);
}

void LootPage::ShowStep(const SoldierLootData& loot) {
    const agents::SoldierModel* model = soldierSystem->FindModel(loot.key);
    if (!model) return;
    _soldierKey = loot.key;
    _equip = {this, &LootPage::EquipSoldier};
    ShowLoot(*equipButton, *soldierImage, Sprite::Find(model->bodySpritePath), Translate(model->key));
}

void LootPage::ShowStep(const ConsumableLootData& loot) {
    // The key serves both as the path of the sprite and as the key of the translated name; without
    // a sprite the step is skipped.
    const Sprite icon = Sprite::Find(loot.key);
    if (icon)
        ShowLoot(*collectButton, *consumableImage, icon, FormatText("x{0} {1}", loot.amount, Translate(loot.key)));
}

void LootPage::ShowStep(const InfinityEnergyLootData&) {
    ShowLoot(*collectButton, *infinityEnergyImage, {}, Translate(TEXT_KEY("infinity_energy")));
}

void LootPage::ShowLoot(Button& button, Image& lootImage, Sprite icon, std::string headerText) {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("coin_reward"));
    // Cleared before the button appears, so that a press always comes after it and is not lost.
    _isCurrentStepDone = false;
    lootName->SetText(std::move(headerText));
    button.GetObject().SetActive(true);
    button.Get<Shine>()->Play();
    burst->SetActive(true);

    if (icon) lootImage.sprite = icon;
    Object& picture = lootImage.GetObject();
    picture.SetActive(true);
    // A pop still running from an earlier step would otherwise fight over the scale. The picture
    // then starts at 1.5 times its size and settles within 0.2 s.
    KillTweens(&picture);
    picture.SetLocalScale(PopScale);
    TweenScale(this, picture, 1, PopSeconds);

    GetObject().SetAsLastSibling();
    View().Show();
}

void LootPage::SetTitle(std::string title) {
    titleRibbon->SetActive(!title.empty());
    titleText->SetText(std::move(title));
}

void LootPage::ClearCanvas() {
    // As each finished step clears the canvas, the title stands only until the first loot is
    // collected.
    SetTitle({});
    burst->SetActive(false);
    for (const Component* part :
         std::initializer_list<Component*>{collectButton, equipButton, multipleRewardedButton, moneyImage, goldImage,
                                           consumableImage, infinityEnergyImage, weaponImage, soldierImage}) {
        part->GetObject().SetActive(false);
    }
}

void LootPage::MarkStepAsCompleted() {
    _isCurrentStepDone = true;
    collectButton->Get<Shine>()->Stop();
    // Hides the buttons at once, so that a second press cannot land before Present moves on.
    ClearCanvas();
}

void LootPage::CollectCurrencyLoot() {
    MarkStepAsCompleted();
    // Ends the check that a money step may have started for the video button.
    multipleRewardedButton->StopCheck();
}

void LootPage::EquipWeapon() {
    weaponSystem->EquipWeapon(_weaponKey);
    MarkStepAsCompleted();
}

void LootPage::EquipSoldier() {
    soldierSystem->EquipAgent(*soldierSystem->currentSoldierKey, _soldierKey);
    MarkStepAsCompleted();
}

void LootPage::CollectMultipliedMoneyReward() {
    // While the video is up, the loot cannot be collected as well, which would end the step before
    // the result arrives.
    View().SetInteractable(false);
    adsSystem->ShowLootDoubleCashReward({this, &LootPage::OnVideoEnded});
}

void LootPage::OnVideoEnded(bool isWatched) {
    View().SetInteractable(true);
    // Without a full view nothing is paid and the step stays open: the player can try again or
    // just collect.
    if (!isWatched) return multipleRewardedButton->StartCheck();
    money->Add(_moneyReward);
    // Tracked after the payment, so the reported balance includes it: 1200 plus 500 is reported as
    // 1700.
    analytics::AnalyticsController::TrackResourceEvent(analytics::FlowType::Source, "soft", _moneyReward, money->Get(),
                                                       "cash", DoublingPlacement,
                                                       analytics::FlowReason::RewardedVideoAd);
    CollectCurrencyLoot();
}

}  // namespace game::results
