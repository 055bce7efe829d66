/*
 * Binds the chest catalogue and the records of rolled chests to their data fields, and looks
 * chests up by key. A chest's key does triple duty as lookup key, template path and text key, and
 * Check makes sure that the last two exist.
 */
#include "economy/chests/chest_config.h"

#include "platform/services/localization.h"

namespace game::chests {

REGISTER_ASSET(ChestConfig);

void ChestCardInfo::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Require("key", key);
    fields.Add("amount", amount);
}

void ConsumableCardInfo::Describe(Fields& fields) {
    fields.Require("key", key);
    fields.Add("amount", amount);
}

void ChestInfo::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("money", money);
    fields.Add("gold", gold);
    fields.Add("baseResource", baseResource);
    fields.Add("doubleRewardIndex", doubleRewardIndex);
    fields.Add("chestCards", chestCards);
    fields.Add("consumableCards", consumableCards);
}

void ChestCardConfig::Describe(Fields& fields) {
    fields.Add("min", min);
    fields.Add("max", max);
}

void ChestModel::Describe(Fields& fields) {
    fields.Require("key", key);
    fields.Add("iconLocked", iconLocked);
    fields.Add("iconUnlocked", iconUnlocked);
    fields.Add("cardCount", cardCount);
    fields.Add("minMoney", minMoney);
    fields.Add("maxMoney", maxMoney);
    fields.Add("minBaseResource", minBaseResource);
    fields.Add("maxBaseResource", maxBaseResource);
    fields.Add("minGold", minGold);
    fields.Add("maxGold", maxGold);
    fields.Add("maxConsumableCardCount", maxConsumableCardCount);
    fields.Add("grenadePercent", grenadePercent);
    fields.Add("healthKitPercent", healthKitPercent);
    fields.Add("openEvent", openEvent);
    fields.Add("buyEvent", buyEvent);
    fields.Add("cardConfig", cardConfig);
    fields.Add("useFixResult", useFixResult);
    fields.Add("fixResult", fixResult);
}

// Puts the card count in place of the first {x}: "{x} cards" with a cardCount of 10 becomes "10
// cards". A translation without the placeholder is returned unchanged.
std::string ChestModel::CardAmountText() const {
    constexpr std::string_view Placeholder = "{x}";
    std::string text = Translate(TEXT_KEY("card_amount_info"));
    const std::size_t place = text.find(Placeholder);
    return place == std::string::npos ? text : text.replace(place, Placeholder.size(), std::to_string(cardCount));
}

void ChestConfig::Describe(Fields& fields) {
    fields.Require("models", models);
}

// Throws at the first chest that lacks a template or a text, so one run reports one chest at most.
void ChestConfig::Check() const {
    for (const ChestModel& model : models) {
        if (HasTemplate(model.key) && Use<Localization>().Has(model.key)) continue;
        throw ContentError(Path() + ": the chest " + model.key + " needs a template and a text of that name");
    }
}

// The first model with the key wins if there are duplicates. The pointer leads into models, so it
// is valid only as long as that vector is not changed.
const ChestModel* ChestConfig::Find(std::string_view key) const {
    const auto found = std::ranges::find(models, key, &ChestModel::key);
    return found == models.end() ? nullptr : &*found;
}

}  // namespace game::chests
