#pragma once

#include "shell/game.h"

namespace platform {
class Model;
class VirtualCamera;
}  // namespace platform
namespace game::enemies {
class PointContainer;
}

namespace game::mission_menu {

class MapSupportSoldier;

enum class FlagType { Enemy, US };

class FlagController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The animation lowers the old flag and raises the new one.
    void SetFlag(FlagType type, bool withAnimation);
    void SwitchFlagMaterial(FlagType type);

    Ref<Model> flagMeshRenderer;

private:
    /// Model paths.
    std::string usFlag, enemyFlag;
    Ref<Object> flagParent;
};

/// One mission of the hexagonal map: a flag post with its defenders.
class MissionView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Just won: its flag is changed in view.
    void Claim();
    void Completed();
    /// Not reached yet.
    void Idle();
    /// Being fought for.
    void Focus();
    void SetBorderLineState(bool value) { borderLine->SetActive(value); }
    void SetDominationRange(int value) { dominateRange = value; }

    /// The rings of tiles round it that are enemy ground.
    int dominateRange = 2;
    Ref<VirtualCamera> virtualCamera;
    /// One for each soldier of the squad.
    Ref<enemies::PointContainer> attackSoldierTargetPoints;
    Ref<FlagController> flagController;

private:
    void HideDefenders();

    Ref<Object> borderLine;
    std::vector<Ref<MapSupportSoldier>> defenceSoldiers;
};

}  // namespace game::mission_menu
