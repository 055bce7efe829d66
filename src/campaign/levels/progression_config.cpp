#include "campaign/levels/progression_config.h"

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
    return since == 0 || (since > 0 && RepeatLevelCount != 0 && since % RepeatLevelCount == 0);
}

void ProgressionConfig::Describe(Fields& fields) {
    fields.Add("ProgressionEvents", ProgressionEvents);
    fields.Add("LoopProgressionEvents", LoopProgressionEvents);
}

StepList ProgressionConfig::StepsFor(int missionIndex, Moment moment) const {
    StepList steps;
    const auto take = [&](const ProgressionSteps& event) {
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
