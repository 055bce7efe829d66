/*
 * Keeps the state behind the rating prompt, whether it was used and how far it is postponed, in
 * shared variables that are filled from a saved record and written back to it. Without a record
 * both get their initial values.
 */
#include "shell/ui/rating/rating_system.h"

#include "shell/save/records.h"

namespace game::ui {

REGISTER_ASSET(RatingSystem);

namespace {

struct RatingData {
    static constexpr std::string_view Key = "rating_data";
    void Describe(Fields& fields) {
        fields.Add("used", used);
        fields.Add("nextLevelDelay", nextLevelDelay);
    }

    bool used = false;
    int nextLevelDelay = 0;
};

}  // namespace

void RatingSystem::Describe(Fields& fields) {
    fields.Shared("isRatingUsed", isRatingUsed);
    fields.Shared("ratingLevelDelayAmount", ratingLevelDelayAmount);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("firstRatingPopupLevel", firstRatingPopupLevel);
}

void RatingSystem::LoadData() {
    const auto record = save::Records::Load<RatingData>(RatingData::Key);
    if (!record) return SetInitialRatingData();
    isRatingUsed->Set(record->used);
    // A negative delay would let the prompt come before its first level, so it is raised to 0.
    ratingLevelDelayAmount->Set(std::max(record->nextLevelDelay, 0));
}

void RatingSystem::SaveData(bool saveImmediately) {
    save::Records::Save(RatingData::Key, RatingData{isRatingUsed->Get(), ratingLevelDelayAmount->Get()},
                        saveImmediately);
}

void RatingSystem::SetInitialRatingData() {
    isRatingUsed->Set(false);
    ratingLevelDelayAmount->Set(0);
}

bool RatingSystem::CanShowRatingPage() const {
    // With a first level of 10 and a delay of 5, the prompt may appear from mission index 15. The
    // sum saturates, so a huge delay cannot wrap around to a low threshold.
    return !isRatingUsed->Get() &&
           currentMissionIndex->Get() >= SaturatingAdd(firstRatingPopupLevel->Get(), ratingLevelDelayAmount->Get());
}

void RatingSystem::ClearData() {
    // The shared variables keep their values; only the record goes.
    save::Records::Delete(RatingData::Key);
}

}  // namespace game::ui
