/*
 * Declares a system that loads, saves and resets the rating state and compares the mission index
 * with a threshold that can be postponed.
 */
#pragma once

#include "shell/system.h"

namespace game::ui {

/// Decides when the rating prompt may appear.
class RatingSystem final : public System {
public:
    void Describe(Fields& fields) override;
    void LoadData() override;
    void SaveData(bool saveImmediately) override;

    void SetInitialRatingData();
    bool CanShowRatingPage() const;
    void ClearData();

private:
    BoolVariable* isRatingUsed = nullptr;
    // Added to firstRatingPopupLevel to form that threshold.
    IntVariable* ratingLevelDelayAmount = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    IntVariable* firstRatingPopupLevel = nullptr;
};

}  // namespace game::ui
