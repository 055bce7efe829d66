#pragma once

#include "shell/game.h"

namespace game::enemies {
class PointContainer;
}

namespace game::levels {

/// Flags, authored as one name or a list of names.
enum class CoverDistance { Close = 1, Mid = 2, Far = 4 };
void Read(const Node& node, CoverDistance& distance);

struct SoldierEnemyPair {
    void Describe(Fields& fields);
    bool MayOccupy(CoverDistance cover) const { return (static_cast<int>(cover) & ~static_cast<int>(distance)) == 0; }

    TemplatePath soldier;
    CoverDistance distance = CoverDistance::Mid;
};

using CoverSoldierValueList = ValueList<SoldierEnemyPair>;
/// The list must hold a soldier for that distance.
const TemplatePath& GetRandomSoldier(const CoverSoldierValueList& soldiers, CoverDistance distance);

/// A cover of a base defense, held by one soldier at a time.
class BaseDefenseCoverInfo final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sends him from the spawn point to this cover, which is his until he dies.
    void PlaceSoldier(Object& soldier);
    void ClearCover() { PlacedSoldier = nullptr; }

    Ref<Object> spawnPoint;
    CoverDistance coverDistance = CoverDistance::Mid;
    Ref<Object> PlacedSoldier;
    /// A route of this one point.
    Ref<enemies::PointContainer> ParentContainer;
};

}  // namespace game::levels
