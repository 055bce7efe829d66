#pragma once

#include "shell/game.h"

namespace game::levels {

/// The names of pages, in the order in which they are shown.
using StepList = std::vector<std::string>;

struct ProgressionSteps {
    void Describe(Fields& fields);

    std::optional<StepList> LevelStart, LevelEnd;
};

struct ProgressionData : ProgressionSteps {
    void Describe(Fields& fields);

    int LevelIndex = 0;
};

struct LoopProgressionData : ProgressionSteps {
    void Describe(Fields& fields);
    bool Matches(int missionIndex) const;

    int StartLevelIndex = 0;
    /// With 0 it happens once.
    int RepeatLevelCount = 0;
};

/// Which pop-ups go with which missions.
class ProgressionConfig final : public DataAsset {
public:
    using Moment = std::optional<StepList> ProgressionSteps::*;

    void Describe(Fields& fields) override;
    void Check() const override;

    /// Those of the first fixed event for that mission, then those of every loop that comes round to it.
    StepList StepsFor(int missionIndex, Moment moment) const;

    std::vector<ProgressionData> ProgressionEvents;
    std::vector<LoopProgressionData> LoopProgressionEvents;
};

}  // namespace game::levels
