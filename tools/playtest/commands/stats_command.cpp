#include <unistd.h>

#include <fstream>

#include "tools/playtest/command.h"

namespace playtest {
namespace {

/// The value that this share of the frames does not exceed.
template <class Measure>
auto Percentile(const std::vector<FrameSample>& samples, double share, Measure measure) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Measure, FrameSample>>> values;
    for (const FrameSample& sample : samples) values.push_back(std::invoke(measure, sample));
    if (values.empty()) values.push_back(0);
    std::ranges::sort(values);
    return values[static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1];
}

double ResidentMegabytes() {
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

PLAYTEST_COMMAND("stats", "") {
    const std::vector<FrameSample> samples = driver.TakeSamples();
    const auto logic = [](const FrameSample& sample) { return sample.milliseconds - sample.drawMilliseconds; };
    Report(fmt::format(R"({{"frames":{},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},"logic_ms_p50":{:.3f},)"
                       R"("draw_calls_max":{},"triangles_max":{},"objects":{},"rss_mb":{:.1f}}})",
                       samples.size(), Percentile(samples, 0.5, &FrameSample::milliseconds),
                       Percentile(samples, 0.99, &FrameSample::milliseconds), Percentile(samples, 0.5, logic),
                       Percentile(samples, 1, &FrameSample::drawCalls), Percentile(samples, 1, &FrameSample::triangles),
                       driver.Game().ObjectCount(), ResidentMegabytes()));
}

}  // namespace playtest
