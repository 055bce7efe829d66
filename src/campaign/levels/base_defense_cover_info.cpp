/*
 * Matches soldiers to covers by distance and records who holds a cover. Distances are bit flags:
 * GetRandomSoldier draws among the entries whose flags include those of the cover. PlaceSoldier
 * books the cover, and the soldier's OnDead frees it again.
 */
#include "campaign/levels/base_defense_cover_info.h"

#include "combat/enemies/enemy_cover.h"
#include "combat/enemies/point_container.h"
#include "combat/hits/damage_receiver.h"

namespace game::levels {

REGISTER_COMPONENT(BaseDefenseCoverInfo);

void Read(const Node& node, CoverDistance& distance) {
    constexpr std::array<std::string_view, 3> Names{"Close", "Mid", "Far"};
    int flags = 0;
    for (const Node& name : node.IsList() ? node.Items() : std::vector{node}) {
        // The position of the name gives its bit: Close is 1, Far is 4, and a list of both is 5.
        flags |= 1 << platform::detail::ReadEnum(name, Names);
    }
    distance = static_cast<CoverDistance>(flags);
}

void SoldierEnemyPair::Describe(Fields& fields) {
    fields.Require("soldier", soldier);
    fields.Require("distance", distance);
}

const TemplatePath& GetRandomSoldier(const CoverSoldierValueList& soldiers, CoverDistance distance) {
    std::vector<const TemplatePath*> fitting;
    for (const SoldierEnemyPair& pair : soldiers) {
        // A soldier for Close and Mid (3) fits a Mid cover (2), but a soldier for Mid alone does
        // not fit a cover marked with both.
        if (pair.MayOccupy(distance)) fitting.push_back(&pair.soldier);
    }
    return *fitting.at(GameRandom().Range(0, static_cast<int>(fitting.size())));
}

void BaseDefenseCoverInfo::Describe(Fields& fields) {
    fields.Child("spawnPoint", spawnPoint);
    fields.Add("coverDistance", coverDistance);
}

void BaseDefenseCoverInfo::PlaceSoldier(Object& soldier) {
    PlacedSoldier = &soldier;
    soldier.SetPosition(spawnPoint->Position());
    soldier.SetForward(GetObject().Position() - spawnPoint->Position());
    // ParentContainer must have been set by now, which the level controller does when it prepares
    // its covers.
    soldier.Get<enemies::ICoverFeeder>()->SetCoverPoints(ParentContainer);
    soldier.Get<hits::DamageReceiver>()->OnDead.Listen(this, &BaseDefenseCoverInfo::ClearCover);
}

}  // namespace game::levels
