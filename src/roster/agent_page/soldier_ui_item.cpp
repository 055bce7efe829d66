/*
 * Gathers what the shared scroll cell on the same object needs to draw one agent: its model, its
 * ownership record and whether an offer for it is live. Init must come before Refresh, which looks
 * everything up by the stored key and passes the stored callback on to the cell.
 */
#include "roster/agent_page/soldier_ui_item.h"

#include "combat/agents/soldier_system.h"
#include "economy/offers/offer_system.h"
#include "roster/widgets/scroll_ui_item.h"

namespace game::agent_page {

REGISTER_COMPONENT(SoldierUIItem);

void SoldierUIItem::Describe(Fields& fields) {
    fields.Child("item", item, ".");
    fields.Shared("soldierSystem", soldierSystem);
}

void SoldierUIItem::Init(std::string key, Callback<std::string> onSelected) {
    _key = std::move(key);
    _onSelected = std::move(onSelected);
    GetObject().SetName(_key);
}

void SoldierUIItem::Refresh(const std::string& selectedItemKey) {
    const agents::SoldierModel& model = soldierSystem->GetModel(_key);
    // Null for an agent that is not owned; the facts below then fall back to zero cards and no
    // maximum level.
    const agents::SoldierInfo* owned = soldierSystem->GetAgentInfo(_key);
    const widgets::ScrollUIItem::Facts facts{
        .icon = Sprite::Find(model.iconPath),
        .price = model.price,
        .currencyType = CurrencyType::Gold,
        .key = _key,
        .isEquipped = soldierSystem->currentSoldierKey->Get() == _key,
        .isOwned = owned != nullptr,
        .isOffer = !owned && Asset<offers::OfferSystem>().FindLiveSoldierOffer(_key),
        .isMaxLevel = owned && soldierSystem->IsMaxLevel(_key),
        .currentCardCount = owned ? owned->cardCount : 0,
        .targetCardCount = soldierSystem->GetTargetCardCount(_key),
        .selectedItemKey = selectedItemKey};

    item->Init(facts, _onSelected);
    // An agent that could be upgraded but is not equipped gets no indicator.
    item->UpdateActionIndicator(facts.isEquipped && soldierSystem->IsUpgradeAvailable(_key));
    // Leaves before the level is read through the null record.
    if (!owned) return item->HideLevelInfo();
    item->ShowLevelInfo(owned->level, facts.isMaxLevel, facts.currentCardCount, facts.targetCardCount);
}

}  // namespace game::agent_page
