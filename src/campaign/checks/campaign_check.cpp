/*
 * Registers the content checks of the campaign. Levels measures each level template inside the
 * scenes that use it, Chapters looks at the mix within a chapter and at the order of the whole
 * campaign, and Training fixes the shape of the tutorial. The first two build a LevelPlan from
 * each template and pass it to the functions that return problems as text, which are then reported
 * with the file they belong to.
 */
#include <set>

#include "campaign/chapters/chapter_config.h"
#include "campaign/checks/chapter_check.h"
#include "campaign/checks/stage.h"
#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"
#include "campaign/levels/sub_step.h"
#include "platform/assets/content.h"

namespace game::level_checks {

using chapters::ChapterConfig;
using chapters::ChapterItem;

// Every level, once in each environment in which it is played.
CONTENT_CHECK(Levels) {
    const auto& campaign = Asset<ChapterConfig>();
    // Grouping by scene lets each environment be set up once for all its levels. The set drops
    // repeats, so a level listed twice in chapters of the same scene is checked once, while one
    // used in two scenes is checked in both.
    std::map<std::string, std::set<std::string>> levelsByScene;
    for (const auto* list : {&campaign.uniqueChapters, &campaign.loopChapters}) {
        for (const ChapterItem* chapter : *list) {
            for (const auto& level : chapter->levels) levelsByScene[chapter->sceneRef].insert(level.levelPath);
        }
    }
    for (const auto& [scene, paths] : levelsByScene) {
        // Has to live through the inner loop, since CheckLevel measures against whatever
        // environment is on the stage at that moment.
        const Stage environment = Stage::OfScene(scene);
        for (const std::string& path : paths) {
            // The LevelPlan constructor throws for a template it cannot use. With a Try for each
            // path, the other levels are still checked.
            report.Try([&] {
                for (const std::string& problem : CheckLevel(LevelPlan(path))) {
                    report.Add(fmt::format("templates/{}.json in {}: {}", path, scene, problem));
                }
            });
        }
    }
}

CONTENT_CHECK(Chapters) {
    const auto& campaign = Asset<ChapterConfig>();
    std::vector<LevelPlan> missions;
    for (const auto* list : {&campaign.uniqueChapters, &campaign.loopChapters}) {
        for (const ChapterItem* chapter : *list) {
            std::vector<LevelPlan> plans;
            plans.reserve(chapter->levels.size());
            for (const auto& level : chapter->levels) plans.emplace_back(level.levelPath);
            for (const std::string& problem : CheckVariety(plans)) {
                report.Add(fmt::format("data/{}.json: {}", chapter->Path(), problem));
            }
            // Only the unique chapters make up the sequence, so a looping chapter may repeat a
            // layout. Missions are numbered on across chapters: after a first chapter of ten
            // levels, the second begins at index 10.
            if (list == &campaign.uniqueChapters) missions.insert(missions.end(), plans.begin(), plans.end());
        }
    }
    for (const std::string& problem : CheckSequence(missions)) report.Add("the campaign: " + problem);
}

// Its lessons go by the number of the cover: rifle, sniper rifle, machine gun.
CONTENT_CHECK(Training) {
    constexpr std::size_t Lessons = 3;
    const LevelPlan plan("levels/training");
    // The count of covers is tested first, so the last cover is looked at only when there are
    // three.
    if (plan.covers.size() != Lessons || plan.level->GetAllInChildren<levels::LevelStep>().size() != Lessons ||
        !plan.covers.back().subStep->coverModel.isMachinegun) {
        report.Add("templates/levels/training.json: expected three steps of one cover each, the last a gun post");
    }
}

}  // namespace game::level_checks
