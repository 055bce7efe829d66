/*
 * Reads and checks the campaign's chapter data and maps a running mission number to a chapter and
 * a level. Locate does the arithmetic, and GetChapter and GetLevelConfig follow its result into
 * the lists. That arithmetic relies on what Check enforces: chapters of equal length and at least
 * one looping chapter.
 */
#include "campaign/chapters/chapter_config.h"

#include "campaign/levels/level_controller.h"
#include "platform/assets/content.h"
#include "platform/audio/sound.h"
#include "platform/services/localization.h"

namespace game::chapters {

REGISTER_ASSET(ChapterItem);
REGISTER_ASSET(ChapterConfig);

void LevelConfig::Describe(Fields& fields) {
    fields.Require("levelPath", levelPath);
    fields.Add("description", description);
    fields.Add("coverTime", coverTime);
    fields.Add("difficultyLevel", difficultyLevel);
}

void ChapterItem::Describe(Fields& fields) {
    fields.Require("key", key);
    fields.Require("moneyReward", moneyReward);
    fields.Require("sceneRef", sceneRef);
    fields.Require("soundRef", soundRef);
    fields.Require("levels", levels);
}

void ChapterItem::Check() const {
    if (Translate(key).empty()) throw ContentError("key: expected a text key");
    if (!FindSound(soundRef)) throw ContentError("soundRef: expected a sound key");
    if (!Use<Content>().Has("scenes/" + sceneRef)) throw ContentError("sceneRef: expected a scene");
    // Names the template in the error, since one chapter can list many levels.
    for (const LevelConfig& level : levels) {
        if (!InspectTemplate(level.levelPath).Get<levels::LevelController>()) {
            throw ContentError("expected a level controller on the root of " + level.levelPath);
        }
    }
}

void ChapterConfig::Describe(Fields& fields) {
    fields.Require("uniqueChapters", uniqueChapters);
    fields.Require("loopChapters", loopChapters);
    fields.Shared("chapterLevelCount", chapterLevelCount);
}

void ChapterConfig::Check() const {
    // Locate takes a remainder by the number of looping chapters, which must not be zero.
    if (loopChapters.empty()) throw ContentError("expected at least one looping chapter");
    for (const auto* list : {&uniqueChapters, &loopChapters}) {
        for (const ChapterItem* chapter : *list) {
            // Locate divides by one shared level count, so a single chapter of another length
            // would shift every mission after it.
            if (std::ssize(chapter->levels) == chapterLevelCount->Get()) continue;
            throw ContentError(fmt::format("expected {} levels in {}", chapterLevelCount->Get(), chapter->Path()));
        }
    }
}

int ChapterConfig::TotalUniqueLevelCount() const {
    int count = 0;
    for (const ChapterItem* chapter : uniqueChapters) count += static_cast<int>(chapter->levels.size());
    return count;
}

// With 5 levels a chapter, 3 unique chapters and 2 looping ones, mission 7 is unique chapter 1,
// level 2. Mission 15 is the first beyond the unique levels and gives looping chapter 0, level 0.
// Mission 27 is 12 into the loop: 12 / 5 % 2 = 0 and 12 % 5 = 2, so looping chapter 0 again, level
// 2. The shared level count must not be zero.
LevelInfo ChapterConfig::Locate(int missionIndex) const {
    const int levels = chapterLevelCount->Get();
    // A negative index is treated as the first mission.
    const int mission = std::max(missionIndex, 0);
    const int intoLoop = mission - TotalUniqueLevelCount();
    if (intoLoop < 0) return {mission / levels, mission % levels, true};
    return {intoLoop / levels % static_cast<int>(loopChapters.size()), intoLoop % levels, false};
}

// An index outside the chosen list throws std::out_of_range, as does a bad level index in
// GetLevelConfig.
ChapterItem& ChapterConfig::GetChapter(const LevelInfo& info) const {
    return *(info.isUniq ? uniqueChapters : loopChapters).at(info.chapterIndex);
}

const LevelConfig& ChapterConfig::GetLevelConfig(int chapterIndex, int levelIndex, bool isUniq) const {
    return GetChapter({chapterIndex, levelIndex, isUniq}).levels.at(levelIndex);
}

}  // namespace game::chapters
