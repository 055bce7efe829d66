#pragma once

// A chapter as a board of hexagonal tiles, with a flag post for each mission. The menu does not use it at present:
// place the template "hex_map/map" and call Init.

#include "shell/game.h"

namespace game::mission_menu {

class EmptyHexArea;
class MapSupportSoldier;
class MissionView;

class MissionMapController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// `levelIndex` names a mission view, and is at least 1 with `chapterCompleted`. Clears `missionComplete`.
    void Init(int levelIndex, bool chapterCompleted);

    std::vector<Ref<MissionView>> missionViews;
    std::vector<Ref<MapSupportSoldier>> mapSoldiers;

private:
    void OnCreate() override;
    MissionView& Current() const { return *missionViews.at(_levelIndex); }
    MissionView& Previous() const { return *missionViews.at(_levelIndex - 1); }

    void ChapterCompleted();
    void HandleMissionComplete();
    void HandleMissionIncomplete();
    void ContestCurrent();
    void MoveSoldiersTo(const MissionView& view);
    void AttackSoldiers();
    void CollectDominationArea();
    void Dominate(const MissionView& view);

    BoolVariable* missionComplete = nullptr;
    /// Between the centres of neighbouring tiles.
    float radius = 1.312139F;
    Ref<Object> hexParent;

    std::vector<Ref<EmptyHexArea>> _hexList;
    int _levelIndex = 0;
};

}  // namespace game::mission_menu
