/*
 * Fills the ladder cells and ranking rows that the league pages place in their lists. Describe
 * binds each item's child references, and Init then copies in texts, sprites and colours.
 * CreateAll turns the system's ranking into rows in the same order, and the smaller setters let a
 * page change a rank or a name later without building the row again.
 */
#include "economy/league/league_items.h"

#include "economy/chests/chest_config.h"
#include "economy/chests/chest_system.h"
#include "economy/league/league_system.h"
#include "platform/ui/ui.h"

namespace game::league {

REGISTER_COMPONENT(LeagueItem);
REGISTER_COMPONENT(LeagueRankItem);

void LeagueItem::Describe(Fields& fields) {
    fields.Child("leagueImage", leagueImage);
    fields.Child("currencyImage", currencyImage);
    fields.Child("currencyText", currencyText);
    fields.Child("background", background);
    fields.Child("selfLeague", selfLeague);
}

void LeagueItem::Init(const LeagueData& league, bool isSelf) {
    leagueImage->sprite = league.leagueIcon;
    background->sprite = selfLeague->sprite = league.leagueBackground;
    // The sprite is looked up by the enumerator's name, so renaming a CurrencyType value also
    // needs its sprite renamed.
    currencyImage->sprite = Sprite::Find(EnumName(league.rewardType));
    currencyText->SetText(std::to_string(league.rewardAmount));
    selfLeague->GetObject().SetActive(isSelf);
}

std::vector<Ref<LeagueRankItem>> LeagueRankItem::CreateAll(const LeagueSystem& system, Object& parent) {
    std::vector<Ref<LeagueRankItem>> rows;
    // RankList is kept sorted by score, so the position alone gives the rank: the first entry gets
    // 1.
    for (int rank = 1; const RankData& entry : system.RankList) {
        rows.emplace_back(Instantiate<LeagueRankItem>("LeagueRankItem", &parent))
            ->Init(rank++, entry.name, entry.score, system.Avatar(entry.avatarID), entry.IsSelf());
    }
    return rows;
}

void LeagueRankItem::Describe(Fields& fields) {
    fields.Child("rankText", rankText);
    fields.Child("nameText", nameText);
    fields.Child("scoreText", scoreText);
    fields.Child("background", background);
    fields.Child("iconImage", iconImage);
    fields.Require("selfColor", selfColor);
    fields.Require("rivalColor", rivalColor);
}

void LeagueRankItem::Init(int rank, std::string name, int score, Sprite iconSprite, bool isSelf) {
    SetRank(rank);
    SetNameAndAvatar(std::move(name), iconSprite);
    scoreText->SetText(std::to_string(score));
    background->color = isSelf ? selfColor : rivalColor;
}

void LeagueRankItem::SetNameAndAvatar(std::string name, Sprite iconSprite) {
    nameText->SetText(std::move(name));
    iconImage->sprite = iconSprite;
}

void LeagueRankItem::SetRank(int rank) {
    rankText->SetText(std::to_string(rank));
}

Sprite RankRewardIcon(const LeagueSystem& system, LeagueRankType type) {
    const chests::ChestModel* chest = Asset<chests::ChestSystem>().chestConfig->Find(system.ChestKeyOf(type));
    // A key that finds no chest gives an empty sprite instead of a null dereference.
    return chest ? chest->iconLocked : Sprite();
}

}  // namespace game::league
