/*
 * Turns the running mission index into the state of each chapter on the map and animates the
 * latest step. Progression first sets all items without animation, then ShowMissionStep or
 * ShowChapterCompletion overrides the ones that move. The animation times here and in the map item
 * depend on each other.
 */
#include "campaign/mission_menu/progression_map_view.h"

#include "campaign/mission_menu/map_scroll_controller.h"
#include "campaign/mission_menu/progression_map_item.h"

namespace game::mission_menu {

REGISTER_COMPONENT(ProgressionMapView);

namespace {

/// These two hold whatever the length of a chapter is.
constexpr int CountedMissionsPerChapter = 10;
constexpr float CoverAfterFirstMission = 0.9F;

constexpr float FillSeconds = 0.3F;
constexpr float FillDelay = 1.5F;
// As long as the item's whole flash: 1.8 s of delay, 0.5 s in, 0.2 s held and 0.5 s out.
constexpr float CelebrationSeconds = 3;
constexpr float GlideSeconds = 1;

}  // namespace

void ProgressionMapView::Describe(Fields& fields) {
    fields.Child("focusPosition", focusPosition);
    fields.Require("mapItems", mapItems);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("chapterLevelCount", chapterLevelCount);
}

void ProgressionMapView::Progression(bool isChapterProgression) {
    // Without items the modulo below would divide by zero.
    if (mapItems.empty()) return;
    const int chapters = static_cast<int>(mapItems.size());
    const int levels = chapterLevelCount->Get();
    // With 5 chapters of 10 levels, mission 57 becomes 7, which is chapter 0, level 7.
    const int mission = currentMissionIndex->Get() % (chapters * levels);
    const int current = mission / levels;

    for (int i = 0; i < chapters; ++i) {
        if (i < current) {
            mapItems[i]->Fill(0, 0);
        } else {
            // The current chapter is locked here too, until one of the calls below opens it. For
            // mission 7, chapter 2 reads 10 * 2 - 7 = 13 missions left.
            mapItems[i]->Fill(1, CountedMissionsPerChapter * i - mission);
        }
    }
    if (isChapterProgression) {
        // Adding the number of chapters keeps the index from going negative: before chapter 0
        // comes the last one.
        ShowChapterCompletion((current + chapters - 1) % chapters, current);
    } else {
        ShowMissionStep(current, mission % levels);
    }
}

float ProgressionMapView::CoverAfter(int missions) const {
    return 1 - static_cast<float>(missions) / static_cast<float>(chapterLevelCount->Get());
}

void ProgressionMapView::ShowMissionStep(int chapter, int level) {
    if (level == 0) {
        // Nothing has been won yet, so the cover stays whole and the line just points at the first
        // mission, without animation.
        mapItems[chapter]->Fill(1, 1, CoverAfterFirstMission, 0, 0);
    } else {
        mapItems[chapter]->Fill(CoverAfter(level - 1), CoverAfter(level), CoverAfter(level + 1), FillSeconds,
                                FillDelay);
    }
    FocusChapterArea(chapter);
}

void ProgressionMapView::ShowChapterCompletion(int completed, int next) {
    mapItems[completed]->Fill(CoverAfter(chapterLevelCount->Get() - 1), 0, CoverAfter(1), FillSeconds, FillDelay);
    FocusChapterArea(completed);
    mapItems[completed]->Complete();
    // The next chapter stays locked until the map has turned to it, 4 s in all.
    Sequence(this)
        .AppendInterval(CelebrationSeconds)
        .AppendCallback([this, next] { FocusChapterArea(next); })
        .AppendInterval(GlideSeconds)
        .AppendCallback([this, next] { mapItems[next]->Fill(1, 1, CoverAfter(1), FillSeconds, 0); });
}

void ProgressionMapView::FocusChapterArea(int index) {
    Get<MapScrollController>()->SetChapterPosition(focusPosition->Position() -
                                                   mapItems.at(index)->pivotPoint->Position() + GetObject().Position());
}

}  // namespace game::mission_menu
