#include "shell/ads/ads_system.h"
#include "tools/playtest/command.h"

namespace playtest {

PLAYTEST_COMMAND("video", "PLACEMENT") {
    /// Long enough to catch a second report of the same video.
    constexpr float AfterwardsSeconds = 1;
    Owner listener;
    std::vector<std::string> outcomes;
    const auto note = [&outcomes](bool wasWatched) { outcomes.emplace_back(wasWatched ? "watched" : "missed"); };
    Asset<game::ads::AdsSystem>().ShowCustomReward(arguments.Word(), {&listener, note});
    driver.RunUntil([&] { return !outcomes.empty(); }, Driver::DefaultTimeout, "the end of the video");
    driver.RunFor(AfterwardsSeconds);
    ReportList(outcomes);
}

}  // namespace playtest
