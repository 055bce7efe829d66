/*
 * Works out which pop-ups a mission calls for, from events fixed to one mission and from loops
 * that recur. Check rejects unknown words when the content is validated, and StepsFor then gathers
 * the names that ProgressionManager shows.
 */
#include "campaign/levels/progression_config.h"

#include "economy/chests/chest_config.h"
#include "economy/chests/chest_system.h"

namespace game::levels {

REGISTER_ASSET(ProgressionConfig);

void ProgressionSteps::Describe(Fields& fields) {
    fields.Add("LevelStart", LevelStart);
    fields.Add("LevelEnd", LevelEnd);
}

void ProgressionData::Describe(Fields& fields) {
    fields.Require("LevelIndex", LevelIndex);
    ProgressionSteps::Describe(fields);
}

void LoopProgressionData::Describe(Fields& fields) {
    fields.Require("StartLevelIndex", StartLevelIndex);
    fields.Require("RepeatLevelCount", RepeatLevelCount);
    ProgressionSteps::Describe(fields);
}

bool LoopProgressionData::Matches(int missionIndex) const {
    const int since = missionIndex - StartLevelIndex;
    // With start 5 and repeat 3 it matches 5, 8 and 11, but not 4, where the difference is -1. The
    // test for 0 must precede the remainder, which would otherwise divide by zero.
    return since == 0 || (since > 0 && RepeatLevelCount != 0 && since % RepeatLevelCount == 0);
}

void ProgressionConfig::Describe(Fields& fields) {
    fields.Add("ProgressionEvents", ProgressionEvents);
    fields.Add("LoopProgressionEvents", LoopProgressionEvents);
}

void ProgressionConfig::Check() const {
    const auto isCrate = [](const std::string& word) {
        // Both halves matter: ProgressionManager recognises a crate by this part of the word, then
        // uses the whole word as the chest's key.
        return word.find("Crate") != word.npos && Asset<chests::ChestSystem>().chestConfig->Find(word);
    };
    const auto check = [&](const ProgressionSteps& event) {
        // An absent list counts as empty and passes.
        for (const std::string& word : event.LevelStart.value_or(StepList())) {
            if (word.find("Bullet") != word.npos || word == "TryWeaponUpsell" || isCrate(word)) continue;
            throw ContentError(word + ": expected bullets, a trial weapon or a crate in LevelStart");
        }
        for (const std::string& word : event.LevelEnd.value_or(StepList())) {
            if (!isCrate(word)) throw ContentError(word + ": expected the key of a crate in LevelEnd");
        }
    };
    std::ranges::for_each(ProgressionEvents, check);
    std::ranges::for_each(LoopProgressionEvents, check);
}

StepList ProgressionConfig::StepsFor(int missionIndex, Moment moment) const {
    StepList steps;
    const auto take = [&](const ProgressionSteps& event) {
        // The moment is a pointer to a member, so the same code reads either LevelStart or
        // LevelEnd. Names are appended without removing duplicates, so two loops that meet on a
        // mission can show the same page twice.
        if (const auto& words = event.*moment) steps.insert(steps.end(), words->begin(), words->end());
    };
    const auto fixed = std::ranges::find(ProgressionEvents, missionIndex, &ProgressionData::LevelIndex);
    if (fixed != ProgressionEvents.end()) take(*fixed);
    for (const LoopProgressionData& loop : LoopProgressionEvents) {
        if (loop.Matches(missionIndex)) take(loop);
    }
    return steps;
}

}  // namespace game::levels
