/*
 * Rolls the contents of a chest, grants them and describes them for display. GetChestReward leads:
 * GetChestInfo returns a fixed result or rolls a new one, SaveChestReward adds it to what the
 * player owns, and records are then built for the views. Granting comes before describing, because
 * a card's record shows the count after the grant. CardCountOf links the two steps, as both reach
 * the owned cards through it.
 */
#include "economy/chests/chest_system.h"

#include "combat/agents/soldier_system.h"
#include "combat/consumables/consumable_system.h"
#include "combat/weapons/weapon_system.h"
#include "roster/base/base_building_system.h"

namespace game::chests {

REGISTER_ASSET(ChestSystem);

namespace {

using consumables::ConsumableSystem;
using CardType = ChestCardInfo::Type;

constexpr int ConsumableDrawRange = 200;

// Type and key together identify a card; the amount plays no part. A weapon and an agent with the
// same key are therefore two different cards.
bool Holds(const std::vector<ChestCardInfo>& cards, const ChestCardInfo& card) {
    return std::ranges::any_of(cards, [&](const auto& each) { return each.type == card.type && each.key == card.key; });
}

void AddOne(std::vector<ConsumableCardInfo>& cards, std::string_view key) {
    auto found = std::ranges::find(cards, key, &ConsumableCardInfo::key);
    // The iterator that insert returns replaces the old one, which is no longer valid once the
    // vector has grown. Repeated draws of a key thus share one entry.
    if (found == cards.end()) found = cards.insert(found, {std::string(key)});
    ++found->amount;
}

// Pairs the amounts with ChestCurrencies by position, so a change of order there must be made here
// too. Granting and describing both use this, which keeps them in step.
std::array<std::pair<CurrencyType, int>, 3> CurrenciesOf(const ChestInfo& chest) {
    return {{{ChestCurrencies[0], chest.money},
             {ChestCurrencies[1], chest.gold},
             {ChestCurrencies[2], chest.baseResource}}};
}

// Record chooses between the weapon card and the agent card, while the steps are the same. The key
// must be in the system's catalogue, which DescribeCard makes sure of through CardCountOf. The
// amount and current count are left for the caller.
template <class Record, class ItemSystem>
std::shared_ptr<CardRewardData> NewCardRecord(const ItemSystem& system, const std::string& key) {
    const auto record = std::make_shared<Record>();
    record->key = key;
    record->name = system.GetModel(key).name;
    record->icon = Sprite::Find(system.GetModel(key).iconPath);
    record->target = system.GetTargetCardCount(key);
    return record;
}

}  // namespace

void ChestSystem::Describe(Fields& fields) {
    fields.Shared("chestConfig", chestConfig);
    fields.Shared("baseBuildingSystem", baseBuildingSystem);
    fields.Shared("openAnyChestEvent", openAnyChestEvent);
    fields.Shared("soldierSystem", soldierSystem);
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("consumableSystem", consumableSystem);
}

ChestReward ChestSystem::GetChestReward(const std::string& chestKey) {
    const std::optional<ChestInfo> chest = GetChestInfo(chestKey);
    if (!chest) return {};
    // Has to come before DescribeCard, which reads the live count: with 5 cards owned and 3 won,
    // the record must say 8.
    SaveChestReward(*chest);

    ChestReward reward{chestKey, chest->doubleRewardIndex};
    for (const auto& [type, amount] : CurrenciesOf(*chest)) {
        // A currency that the chest did not give gets no card on the page.
        if (amount <= 0) continue;
        const auto record = std::make_shared<CurrencyRewardData>();
        record->currencyType = type;
        record->amount = amount;
        reward.rewards.push_back(record);
    }
    for (const ChestCardInfo& card : chest->chestCards) {
        // Null for an item that CardCountOf cannot find. SaveChestReward passes over the same
        // items, so no card is shown for something that was not granted.
        if (const auto record = DescribeCard(card)) reward.rewards.push_back(record);
    }
    if (!consumableSystem->consumableEnabled->Get()) return reward;
    for (const ConsumableCardInfo& card : chest->consumableCards) {
        const auto record = std::make_shared<ConsumableRewardData>();
        record->key = card.key;
        record->icon = Sprite::Find(card.key);
        record->amount = card.amount;
        reward.rewards.push_back(record);
    }
    return reward;
}

std::optional<ChestInfo> ChestSystem::GetChestInfo(const std::string& key) {
    openAnyChestEvent->Raise();
    const ChestModel* model = chestConfig->Find(key);
    if (!model) return std::nullopt;
    if (model->openEvent) model->openEvent->Raise();
    // A fixed result replaces the whole roll: neither the ranges of the model nor the owned items
    // are consulted.
    if (model->useFixResult) return model->fixResult;

    ChestInfo chest{key};
    chest.money = GameRandom().Range(model->minMoney, model->maxMoney);
    chest.gold = GameRandom().Range(model->minGold, model->maxGold);
    if (baseBuildingSystem->IsActive()) {
        chest.baseResource = GameRandom().Range(model->minBaseResource, model->maxBaseResource);
    }
    if (consumableSystem->consumableEnabled->Get()) RollConsumables(*model, chest);
    RollCards(*model, chest);
    return chest;
}

// Each draw gives one item or nothing. With a grenadePercent of 20 and a healthKitPercent of 30, a
// draw of 15 gives a grenade, 45 a medkit, as it is within 20 + 30, and 120 nothing.
void ChestSystem::RollConsumables(const ChestModel& model, ChestInfo& chest) {
    for (int draw = 0; draw < model.maxConsumableCardCount; ++draw) {
        const auto drawn = static_cast<float>(GameRandom().Range(0, ConsumableDrawRange));
        if (drawn <= model.grenadePercent) {
            AddOne(chest.consumableCards, ConsumableSystem::GrenadeKey);
        } else if (drawn <= model.grenadePercent + model.healthKitPercent) {
            AddOne(chest.consumableCards, ConsumableSystem::MedkitKey);
        }
    }
}

// Works in two passes: it first picks distinct cards and gives each a random weight, then deals
// cardCount single cards among them by weight. Weights of 3 and 5 make running totals of 3 and 8,
// so a draw of 2 goes to the first card and a draw of 6 to the second.
void ChestSystem::RollCards(const ChestModel& model, ChestInfo& chest) const {
    const std::vector<ChestCardInfo> candidates = Candidates();
    if (candidates.empty()) return;

    std::vector<ChestCardInfo>& cards = chest.chestCards;
    std::vector<int> runningWeights;
    int sumWeight = 0;
    // The smaller of the two sizes is what lets the loop end. Duplicates are redrawn, so with more
    // slots than candidates it would search forever for another distinct card.
    while (cards.size() < std::min(model.cardConfig.size(), candidates.size())) {
        const ChestCardInfo& candidate = candidates[GameRandom().Range(0, static_cast<int>(candidates.size()))];
        if (Holds(cards, candidate)) continue;
        // The count of cards chosen so far is the index of the slot, so this has to be read before
        // the push.
        const ChestCardConfig& slot = model.cardConfig[cards.size()];
        cards.push_back(candidate);
        sumWeight += GameRandom().Range(slot.min, slot.max);
        runningWeights.push_back(sumWeight);
    }

    for (int draw = 0; draw < model.cardCount; ++draw) {
        // A draw that equals a running total still goes to that card, which slightly favours the first.
        const auto winner = std::ranges::lower_bound(runningWeights, GameRandom().Range(0, sumWeight));
        // With no slots configured there are no totals, the search gives the end, and nothing is
        // indexed.
        if (winner != runningWeights.end()) ++cards[winner - runningWeights.begin()].amount;
    }
    chest.doubleRewardIndex = GameRandom().Range(0, static_cast<int>(cards.size()));
}

std::vector<ChestCardInfo> ChestSystem::Candidates() const {
    std::vector<ChestCardInfo> candidates;
    const auto collect = [&candidates](CardType type, const auto& system, const auto& owned) {
        for (const auto& info : owned) {
            const ChestCardInfo card{type, info.key};
            // Leaves out items at the maximum level, items without a model, and repeats. RollCards
            // relies on the list having no duplicates.
            if (info.level >= system.GetMaxLevel() || !system.FindModel(info.key) || Holds(candidates, card)) continue;
            candidates.push_back(card);
        }
    };
    collect(CardType::Weapon, *weaponSystem, *weaponSystem->availableWeapons);
    if (soldierSystem->IsActive()) collect(CardType::Agent, *soldierSystem, *soldierSystem->availableSoldiers);
    return candidates;
}

void ChestSystem::SaveChestReward(const ChestInfo& chest) {
    for (const auto& [type, amount] : CurrenciesOf(chest)) AddCurrency(type, amount);
    for (const ConsumableCardInfo& card : chest.consumableCards) consumableSystem->AddItem(card.key, card.amount);
    for (const ChestCardInfo& card : chest.chestCards) {
        // The count stops at the limit of int instead of wrapping round, and a card that is not
        // owned is passed over.
        if (int* count = CardCountOf(card.type, card.key)) *count = SaturatingAdd(*count, card.amount);
    }
    weaponSystem->SaveData(true);
    soldierSystem->SaveData(true);
}

void ChestSystem::AddCurrency(CurrencyType currencyType, int amount) {
    if (IntVariable* balance = BalanceOf(currencyType)) balance->Add(amount);
}

// Points into the live item info, so writing through it changes what the player owns.
// SaveChestReward and the doubling of a card both do that, while DescribeCard only reads. A type
// other than Weapon is looked up among the soldiers.
int* ChestSystem::CardCountOf(CardType type, std::string_view key) const {
    if (type == CardType::Weapon) {
        weapons::WeaponInfo* weapon = weaponSystem->GetWeaponInfo(key);
        return weapon && weaponSystem->FindModel(key) ? &weapon->cardCount : nullptr;
    }
    agents::SoldierInfo* agent = soldierSystem->GetAgentInfo(key);
    return agent && soldierSystem->FindModel(key) ? &agent->cardCount : nullptr;
}

std::shared_ptr<CardRewardData> ChestSystem::DescribeCard(const ChestCardInfo& card) const {
    const int* owned = CardCountOf(card.type, card.key);
    if (!owned) return nullptr;
    // The class made here decides what Type() answers, and through it which card template the page
    // loads.
    const auto record = card.type == CardType::Weapon ? NewCardRecord<CardRewardData>(*weaponSystem, card.key)
                                                      : NewCardRecord<AgentCardRewardData>(*soldierSystem, card.key);
    record->amount = card.amount;
    record->current = *owned;
    return record;
}

}  // namespace game::chests
