/*
 * Presents the result of the last season and pays its rewards. Show fills the page from
 * LastSeasonInfo and keeps the chest key and the league's id for Claim. Claim takes the currency
 * and the chest, shows the loot page and then the chest page, which gets Finish as its callback.
 * Finish returns to the Mission tab and destroys the page.
 */
#include "economy/league/league_result_page.h"

#include "campaign/results/loot_page.h"
#include "economy/chests/chest_page.h"
#include "economy/chests/chest_system.h"
#include "economy/league/league_items.h"
#include "economy/league/league_system.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/ui/currency/currency_view.h"
#include "shell/ui/panel_manager.h"

namespace game::league {

REGISTER_COMPONENT(LeagueResultPage);

namespace {

using ui::PanelManager;

/// Both by rank type.
constexpr std::array HeaderKeys{TEXT_KEY("result_remaining"), TEXT_KEY("result_winner"), TEXT_KEY("result_champion")};
// The order must follow LeagueRankType, as the enum value is the index: Participant 0, Winner 1,
// Champion 2.
constexpr std::array RewardKeys{TEXT_KEY("participant_reward"), TEXT_KEY("winner_reward"), TEXT_KEY("champion_reward")};

}  // namespace

void LeagueResultPage::Describe(Fields& fields) {
    fields.Shared("leagueSystem", leagueSystem);
    fields.Child("headerText", headerText, "Ribbon/Title");
    fields.Child("leagueIcon", leagueIcon);
    fields.Child("leagueNameText", leagueNameText);
    fields.Child("rankRewardHeaderText", rankRewardHeaderText, "RankReward/Caption");
    fields.Child("rankRewardText", rankRewardText, "RankReward/Label");
    fields.Child("rankRewardIcon", rankRewardIcon, "RankReward/Icon");
    fields.Child("leagueRewardIcon", leagueRewardIcon, "LeagueReward/Icon");
    fields.Child("leagueRewardAmount", leagueRewardAmount, "LeagueReward/Label");
    fields.Child("leagueRankItem", leagueRankItem);
    fields.Child("claimButton", claimButton, "CollectButton");
}

void LeagueResultPage::OnCreate() {
    claimButton->onClick.Listen(this, [this] { StartRoutine(Claim()); });
}

void LeagueResultPage::Show() {
    IsClaimed = false;
    View().Show();
    const SeasonInfo info = leagueSystem->LastSeasonInfo.value_or(SeasonInfo{});
    const LeagueRankType type = RankTypeOf(info.rank);
    headerText->SetKey(HeaderKeys.at(static_cast<std::size_t>(type)));
    // Name and icon show the league the player is in now, which may be a step above the one just
    // played.
    leagueNameText->SetKey(LeagueSystem::NameKey(leagueSystem->currentLeagueID->Get()));
    leagueIcon->sprite = leagueSystem->GetCurrentLeague().leagueIcon;

    _chestKey = leagueSystem->ChestKeyOf(type);
    rankRewardHeaderText->SetKey(RewardKeys.at(static_cast<std::size_t>(type)));
    rankRewardIcon->sprite = RankRewardIcon(*leagueSystem, type);
    rankRewardText->SetKey(_chestKey);

    // The reward belongs to the league that was played. After rank 3 in league 0 of several, the
    // player is already in league 1, yet the amount, currency and claim come from league 0.
    _leagueID = info.leagueID;
    const LeagueData& played = leagueSystem->GetLeague(_leagueID);
    leagueRewardAmount->SetText(std::to_string(played.rewardAmount));
    leagueRewardIcon->sprite = Sprite::Find(EnumName(played.rewardType));
    leagueRankItem->Init(info.rank, leagueSystem->nameVariable->Get(), info.score,
                         leagueSystem->Avatar(leagueSystem->avatarID->Get()), true);
}

// Both rewards are granted before either is shown, so that they are saved with the claim.
Routine LeagueResultPage::Claim() {
    const LeagueData& played = leagueSystem->GetLeague(_leagueID);
    // The system clears its reward flag with the first claim, so a second press of the button ends
    // here and draws no second chest.
    if (!leagueSystem->ClaimLeagueReward(played)) co_return;
    const chests::ChestReward chest = Asset<chests::ChestSystem>().GetChestReward(_chestKey);

    results::LootData loot = results::GoldLootData{played.rewardAmount};
    if (played.rewardType == CurrencyType::Money) loot = results::MoneyLootData{played.rewardAmount};
    co_await PanelManager::Get<results::LootPage>()->ShowLootCoroutine(Translate(TEXT_KEY("league_reward")), {loot});

    // The chest page opens only after the loot page is done, so the two rewards are seen one after
    // the other.
    View().Hide(false);
    PanelManager::Get<chests::ChestPage>()->Show(chest, {this, &LeagueResultPage::Finish});
}

void LeagueResultPage::Finish() {
    // Set before the page is destroyed, since the flag is a member of it.
    IsClaimed = true;
    PanelManager::Get<ui::NavigationBarView>()->Show(ui::NavigationBarView::Tab::Mission);
    View().DestroyPage();
}

}  // namespace game::league
