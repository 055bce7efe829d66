#include "campaign/chapters/chapter_config.h"
#include "campaign/levels/progression_config.h"
#include "platform/assets/content.h"
#include "roster/trial/try_weapon_system.h"
#include "tools/playtest/command.h"

namespace playtest {

using namespace game;

// Every mission from now on is this level, in its own chapter's environment.
PLAYTEST_PREPARATION("mission", "TEMPLATE|JSON") {
    std::string path = arguments.Rest();
    if (path.starts_with('{')) {
        const std::string text = std::exchange(path, fmt::format("scripted/{}", std::hash<std::string>()(path)));
        Use<Content>().Provide("templates/" + path, text);
    }
    InspectTemplate(path);
    const auto& campaign = Asset<chapters::ChapterConfig>();
    for (const auto* list : {&campaign.uniqueChapters, &campaign.loopChapters}) {
        for (chapters::ChapterItem* chapter : *list) {
            for (chapters::LevelConfig& level : chapter->levels) level.levelPath = path;
        }
    }
}

// From now on these pop-ups, and no others, come before every mission, and none after it.
PLAYTEST_PREPARATION("level-pop-ups", "[WORD...]") {
    levels::LoopProgressionData everyMission;
    everyMission.RepeatLevelCount = 1;
    everyMission.LevelStart.emplace();
    while (!arguments.IsEmpty()) everyMission.LevelStart->push_back(arguments.Word());

    auto& config = Asset<levels::ProgressionConfig>();
    config.ProgressionEvents.clear();
    config.LoopProgressionEvents = {everyMission};
}

PLAYTEST_COMMAND("free-trials", "") {
    Asset<trial::TryWeaponSystem>().Config.ShouldTryWithRV = false;
}

}  // namespace playtest
