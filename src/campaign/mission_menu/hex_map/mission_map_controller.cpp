/*
 * Stages the state of a chapter on the board. Init first puts every mission view into a plain
 * state, then picks one of three scenes: chapter won, mission won, or mission still contested. The
 * scenes set each view's range of enemy ground, move the squad and schedule later changes.
 * CollectDominationArea turns the ranges into red tiles, so it has to run after any change of
 * range.
 */
#include "campaign/mission_menu/hex_map/mission_map_controller.h"

#include <set>

#include "campaign/mission_menu/hex_map/empty_hex_area.h"
#include "campaign/mission_menu/hex_map/map_support_soldier.h"
#include "campaign/mission_menu/hex_map/mission_view.h"
#include "combat/enemies/point_container.h"
#include "shell/audio/sound_manager.h"

namespace game::mission_menu {

REGISTER_COMPONENT(MissionMapController);

using audio::SoundManager;

namespace {

constexpr float FanfareDelay = 1, LiberationDelay = 1;
constexpr float ClaimDelay = 2, AdvanceDelay = 3;
constexpr int Sides = 6;
constexpr float DegreesPerSide = 60;
constexpr float SameTile = 0.1F;

}  // namespace

void MissionMapController::Describe(Fields& fields) {
    fields.Require("missionViews", missionViews);
    fields.Require("mapSoldiers", mapSoldiers);
    fields.Shared("missionComplete", missionComplete);
    fields.Add("radius", radius);
    fields.Child("hexParent", hexParent);
}

// MoveSoldiersTo and AttackSoldiers give soldier i the point i through at(), which throws if a
// view has fewer points than the squad has soldiers. Spare points are ignored.
void MissionMapController::Check() const {
    for (const MissionView* view : missionViews) {
        if (view->attackSoldierTargetPoints->GetObject().ChildCount() >= std::ssize(mapSoldiers)) continue;
        throw ContentError(view->GetObject().Path() + ": expected an attack point for each soldier of the squad");
    }
}

void MissionMapController::OnCreate() {
    for (auto* tile : hexParent->GetAllInChildren<EmptyHexArea>()) _hexList.emplace_back(tile);
}

// The chapter scene takes precedence over the mission scene.
void MissionMapController::Init(int levelIndex, bool chapterCompleted) {
    KillTweens(this);
    _levelIndex = levelIndex;
    for (int i = 0; i < std::ssize(missionViews); ++i) {
        // The view just before the current one starts idle too, so that a win can show its enemy
        // flag coming down. With levelIndex 3, views 0 and 1 are completed, and 2 is then claimed
        // or completed by the scene.
        if (i < levelIndex - 1) {
            missionViews[i]->Completed();
        } else {
            missionViews[i]->Idle();
        }
    }
    if (chapterCompleted) {
        ChapterCompleted();
    } else if (missionComplete->Get()) {
        HandleMissionComplete();
    } else {
        HandleMissionIncomplete();
    }
    // Cleared only after the choice above has read it, so the next Init does not replay the win.
    missionComplete->Set(false);
    CollectDominationArea();
}

// Here the current view is the mission just won, whereas HandleMissionComplete treats the previous
// one as won. Claim leaves one ring red, which clears after 1 + 1 = 2 seconds, just as the flag
// starts to come down.
void MissionMapController::ChapterCompleted() {
    Current().Claim();
    Previous().Completed();
    MoveSoldiersTo(Current());
    Sequence(this)
        .AppendInterval(FanfareDelay)
        .AppendCallback([] { SoundManager::PlaySoundEffect(SOUND_KEY("chapter_complete")); })
        .AppendInterval(LiberationDelay)
        .AppendCallback([this] {
            Current().SetDominationRange(0);
            CollectDominationArea();
        });
}

void MissionMapController::HandleMissionComplete() {
    // The first mission has no previous view: at(-1) would throw.
    if (_levelIndex == 0) return ContestCurrent();
    Previous().Claim();
    MoveSoldiersTo(Previous());
    Current().SetBorderLineState(true);
    // Scheduled first but due last: the ground changes hands at 2 seconds, and at 3 the camera and
    // the squad move on to the current mission.
    DelayedCall(this, AdvanceDelay, [this] {
        Previous().Completed();
        Current().Focus();
        AttackSoldiers();
    });
    DelayedCall(this, ClaimDelay, [this] {
        SoundManager::PlaySoundEffect(SOUND_KEY("flag_claim"));
        Previous().SetDominationRange(0);
        Current().SetDominationRange(1);
        CollectDominationArea();
    }).RealTime();
}

// The squad is put on the very points it is then told to attack, so its run ends after a frame and
// it starts firing. After a win it runs over from the previous post instead.
void MissionMapController::HandleMissionIncomplete() {
    if (_levelIndex > 0) Previous().Completed();
    MoveSoldiersTo(Current());
    ContestCurrent();
}

// Changes the range without repainting the tiles; Init does that once the scene is set.
void MissionMapController::ContestCurrent() {
    Current().SetBorderLineState(true);
    Current().SetDominationRange(1);
    Current().Focus();
    AttackSoldiers();
}

void MissionMapController::MoveSoldiersTo(const MissionView& view) {
    for (std::size_t i = 0; i < mapSoldiers.size(); ++i) {
        mapSoldiers[i]->JumpToPoint(*view.attackSoldierTargetPoints->List.at(i));
    }
}

void MissionMapController::AttackSoldiers() {
    for (std::size_t i = 0; i < mapSoldiers.size(); ++i) {
        mapSoldiers[i]->AttackBattle(*Current().attackSoldierTargetPoints->List.at(i));
    }
}

// Works in three passes because the views' areas can overlap. A tile cleared by one view and
// claimed by another ends up red before Work sees it, and so does not flash.
void MissionMapController::CollectDominationArea() {
    for (EmptyHexArea* tile : _hexList) tile->SetZoneState(false);
    for (const MissionView* view : missionViews) Dominate(*view);
    for (EmptyHexArea* tile : _hexList) tile->Work();
}

// Spreads outwards ring by ring, looking for a tile one radius away in each of six directions. The
// post's own tile is not taken at the start: range 1 marks up to 6 tiles, and range 2 reaches back
// to it, for up to 1 + 6 + 12 = 19.
void MissionMapController::Dominate(const MissionView& view) {
    std::set<const EmptyHexArea*> taken;
    std::vector<Vec3> frontier{view.GetObject().Position()};
    for (int ring = 0; ring < view.dominateRange; ++ring) {
        // Empties the frontier while the old one is walked, so tiles found now are expanded only
        // in the next ring.
        for (const Vec3 from : std::exchange(frontier, {})) {
            for (int side = 0; side < Sides; ++side) {
                const Vec3 centre =
                    from + Euler({0, static_cast<float>(side) * DegreesPerSide, 0}) * WorldRight * radius;
                const auto tile = std::ranges::find_if(_hexList, [centre](const EmptyHexArea* hex) {
                    return Distance(hex->GetObject().Position(), centre) < SameTile;
                });
                // Skips places off the board and tiles already reached, which would otherwise be
                // expanded again.
                if (tile == _hexList.end() || !taken.insert(tile->Get()).second) continue;
                (*tile)->SetZoneState(true);
                frontier.push_back((*tile)->GetObject().Position());
            }
        }
    }
}

}  // namespace game::mission_menu
