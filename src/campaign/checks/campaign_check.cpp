#include <set>

#include "campaign/chapters/chapter_config.h"
#include "campaign/checks/level_check.h"
#include "campaign/checks/stage.h"
#include "platform/assets/content.h"

namespace game::level_checks {

using chapters::ChapterConfig;
using chapters::ChapterItem;

// Every level, once in each environment in which it is played.
CONTENT_CHECK(Levels) {
    const auto& campaign = Asset<ChapterConfig>();
    std::map<std::string, std::set<std::string>> levelsByScene;
    for (const auto* list : {&campaign.uniqueChapters, &campaign.loopChapters}) {
        for (const ChapterItem* chapter : *list) {
            for (const auto& level : chapter->levels) levelsByScene[chapter->sceneRef].insert(level.levelPath);
        }
    }
    for (const auto& [scene, paths] : levelsByScene) {
        const Stage environment = Stage::OfScene(scene);
        for (const std::string& path : paths) {
            report.Try([&] {
                for (const std::string& problem : CheckLevel(LevelPlan(path))) {
                    report.Add(fmt::format("templates/{}.json in {}: {}", path, scene, problem));
                }
            });
        }
    }
}

}  // namespace game::level_checks
