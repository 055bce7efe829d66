#pragma once

#include "shell/game.h"

namespace game::chapters {

struct LevelConfig {
    void Describe(Fields& fields);

    /// A template with a LevelController on its root.
    TemplatePath levelPath;
    /// A note for level authors.
    std::string description;
    /// Seconds that the player's exposure meter takes to fill.
    float coverTime = 3;
    /// Enemies take the row at this plus the campaign difficulty.
    int difficultyLevel = 0;
};

/// Where a mission lies in the campaign.
struct LevelInfo {
    bool operator==(const LevelInfo&) const = default;

    int chapterIndex = 0;
    int levelIndex = 0;
    /// Whether `chapterIndex` counts the unique chapters rather than the looping ones.
    bool isUniq = true;
};

class ChapterItem final : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// The text key of its name.
    std::string key;
    /// Paid for its last level.
    int moneyReward = 0;
    /// The path of its environment scene, and the key of its ambience.
    std::string sceneRef, soundRef;
    std::vector<LevelConfig> levels;
};

/// The layout of the campaign: the unique chapters once, then the looping ones for ever.
class ChapterConfig final : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    int TotalUniqueLevelCount() const;
    LevelInfo Locate(int missionIndex) const;
    ChapterItem& GetChapter(const LevelInfo& info) const;
    const LevelConfig& GetLevelConfig(int chapterIndex, int levelIndex, bool isUniq) const;

    std::vector<ChapterItem*> uniqueChapters, loopChapters;

private:
    IntVariable* chapterLevelCount = nullptr;
};

}  // namespace game::chapters
