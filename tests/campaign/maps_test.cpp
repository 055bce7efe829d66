/*
 * Checks two animated maps, one of chapters and one of hexes. Each test puts a map into its
 * starting state, lets simulated time pass and reads fills, texts, flags and distances from its
 * objects. What is asserted before time runs pins the opening picture, and what comes later pins
 * where the animation ends.
 */
#include "campaign/mission_menu/hex_map/empty_hex_area.h"
#include "campaign/mission_menu/hex_map/map_support_soldier.h"
#include "campaign/mission_menu/hex_map/mission_map_controller.h"
#include "campaign/mission_menu/hex_map/mission_view.h"
#include "campaign/mission_menu/progression_map_item.h"
#include "campaign/mission_menu/progression_map_view.h"
#include "platform/render/model.h"
#include "platform/ui/ui.h"
#include "shell/util/fill_item.h"
#include "tests/support/services_test.h"

namespace game::mission_menu {
namespace {

class ChapterMapTest : public ServicesTest {
protected:
    void Show(int missionIndex, bool isChapterProgression) {
        // The index must be in the shared variable before Progression is called, because the call
        // itself carries only the flag.
        Shared<IntVariable>("currentMissionIndex").Set(missionIndex);
        map.Progression(isChapterProgression);
    }
    float Cover(int chapter) const { return map.mapItems[chapter]->frontFillItem->fillImage->fillAmount; }
    float Line(int chapter) const { return map.mapItems[chapter]->line->fillImage->fillAmount; }
    /// Empty when it is not locked.
    std::string LockInfo(int chapter) const {
        const Object& info = *map.mapItems[chapter]->GetObject().Find("LockInfo");
        return info.IsActive() ? info.Get<Text>()->PlainText() : "";
    }
    float OffFocus(int chapter) const {
        return Distance(map.mapItems[chapter]->pivotPoint->Position(), canvas.Find("FocusPosition")->Position());
    }

    // Must stay declared before map, whose initialiser searches this canvas: members are built in
    // order of declaration.
    Object& canvas = *Build(R"({ "components": { "Canvas": {} }, "children": [
        { "name": "FocusPosition", "components": { "Rect": ["top", 0, -1250, 0, 0] } }, { "template": "map/campaign" } ] })");
    ProgressionMapView& map = *canvas.GetInChildren<ProgressionMapView>();
};

TEST_F(ChapterMapTest, GivesUpOneMissionsShareAlsoOnLaterRounds) {
    // With ten missions to a chapter and ten chapters to a round, 13 and 113 both stand at chapter
    // 1 with three missions done. Its cover starts at 0.8, as after two, and sinks to 0.7. Chapter
    // 2 opens at 20, hence 7 left.
    for (const int mission : {13, 113}) {
        Show(mission, false);
        EXPECT_EQ(Cover(0), 0);
        EXPECT_FLOAT_EQ(Cover(1), 0.8F);
        EXPECT_EQ(LockInfo(2), "7 missions left");
        RunSeconds(2.2F);
        EXPECT_FLOAT_EQ(Cover(1), 0.7F);
        EXPECT_FLOAT_EQ(Line(1), 0.4F);
    }
    Show(19, false);
    EXPECT_EQ(LockInfo(2), "1 mission left");
}

TEST_F(ChapterMapTest, CelebratesTheLastChapterBeforeItBeginsAgain) {
    // Index 100 begins a new round, so the view first stays on chapter 9 and only then glides to
    // chapter 0, which is locked until it arrives.
    Show(100, true);
    RunSeconds(2.9F);
    EXPECT_EQ(Cover(9), 0);
    EXPECT_LT(OffFocus(9), 1);
    EXPECT_NE(LockInfo(0), "");
    RunSeconds(2.5F);
    EXPECT_LT(OffFocus(0), 1);
    EXPECT_EQ(LockInfo(0), "");
    EXPECT_EQ(LockInfo(1), "10 missions left");
}

TEST_F(ChapterMapTest, StopsAtItsBoundsAndGlidesBack) {
    Show(0, false);
    // The drag overshoots on both axes, so the map has to rest at its corner, not at the pointer's
    // offset.
    canvas.GetInChildren<PointerArea>()->onDrag.Raise({-9000, 9000});
    RunSeconds(2.9F);
    EXPECT_LT(Distance(map.GetObject().Position(), Vec3(-1600, 2100, 0)), 1);
    RunSeconds(2.5F);
    EXPECT_LT(OffFocus(0), 1);
}

class HexMapTest : public ServicesTest {
protected:
    /// Among the six tiles round that mission.
    int RedNeighbours(int mission) const {
        return static_cast<int>(std::ranges::count_if(map.GetAllInChildren<EmptyHexArea>(), [&](const auto* tile) {
            // The lower bound drops the tile under the mission itself, the upper one those beyond
            // the first ring.
            const float distance = DistanceTo(mission, *tile);
            return distance > 1 && distance < 1.5F && tile->redZone->GetObject().IsActive();
        }));
    }
    float DistanceTo(int mission, const Component& thing) const {
        return Distance(thing.GetObject().Position(), map.missionViews[mission]->GetObject().Position());
    }
    std::string Flag(int mission) const { return map.missionViews[mission]->flagController->flagMeshRenderer->Path(); }

    MissionMapController& map = *Instantiate<MissionMapController>("hex_map/map");
};

TEST_F(HexMapTest, AWinFreesItsGroundAndSendsTheSquadOn) {
    // Init clears this flag, so it has to be set first. With it, mission 8 opens as still hostile
    // and its conquest is then played out.
    Shared<BoolVariable>("missionComplete").Set(true);
    map.Init(9, false);
    EXPECT_FALSE(Shared<BoolVariable>("missionComplete").Get());
    EXPECT_EQ(RedNeighbours(8), 6);
    EXPECT_EQ(Flag(7), "hex_map/own_flag");
    EXPECT_EQ(Flag(8), "hex_map/enemy_flag");
    EXPECT_GT(DistanceTo(9, *map.mapSoldiers[1]), 3);

    RunSeconds(6);
    EXPECT_EQ(RedNeighbours(8), 2) << "the tiles that it shares with the next mission";
    EXPECT_EQ(RedNeighbours(9), 6);
    EXPECT_EQ(Flag(8), "hex_map/own_flag");
    EXPECT_LT(DistanceTo(9, *map.mapSoldiers[1]), 2);
}

TEST_F(HexMapTest, AFinishedChapterLeavesNoEnemyGround) {
    map.Init(9, true);
    EXPECT_EQ(RedNeighbours(9), 6);
    RunSeconds(4);
    EXPECT_EQ(RedNeighbours(9), 0);
    EXPECT_EQ(Flag(9), "hex_map/own_flag");
}

TEST_F(HexMapTest, BackWithoutAWinTheSquadIsAtOnceBeforeTheMissionToPlay) {
    // Both rounds use one map, so the second Init must also replace what the first one showed. No
    // time passes before the checks.
    for (const int mission : {9, 0}) {
        map.Init(mission, false);
        if (mission > 0) EXPECT_EQ(Flag(mission - 1), "hex_map/own_flag");
        EXPECT_EQ(Flag(mission), "hex_map/enemy_flag");
        EXPECT_EQ(RedNeighbours(mission), 6) << mission;
        EXPECT_LT(DistanceTo(mission, *map.mapSoldiers[1]), 2) << mission;
    }
}

}  // namespace
}  // namespace game::mission_menu
