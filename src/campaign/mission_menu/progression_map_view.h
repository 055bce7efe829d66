#pragma once

#include "shell/game.h"

namespace game::mission_menu {

class ProgressionMapItem;

/// The campaign map. All that it shows follows from the mission index; past its last chapter it begins again.
class ProgressionMapView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// With `isChapterProgression` it first celebrates the chapter before the current one.
    void Progression(bool isChapterProgression);
    void FocusChapterArea(int index);

    std::vector<Ref<ProgressionMapItem>> mapItems;

private:
    /// The share of a chapter that is covered after so many of its missions.
    float CoverAfter(int missions) const;
    void ShowMissionStep(int chapter, int level);
    void ShowChapterCompletion(int completed, int next);

    Ref<Object> focusPosition;
    IntVariable* currentMissionIndex = nullptr;
    IntVariable* chapterLevelCount = nullptr;
};

}  // namespace game::mission_menu
