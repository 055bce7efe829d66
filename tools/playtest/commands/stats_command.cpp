/*
 * Reports timing and memory as single lines of JSON. Frame figures come from the samples that the
 * driver has gathered, reduced to percentiles, maxima and sums. Memory figures come from the
 * system and the allocator at the moment of asking.
 */
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "tools/playtest/command.h"

namespace playtest {
namespace {

/// The value that this share of the frames does not exceed.
template <class Measure>
auto Percentile(const std::vector<FrameSample>& samples, double share, Measure measure) {
    // The element type follows the measure, so counts stay whole numbers in the report.
    std::vector<std::remove_cvref_t<std::invoke_result_t<Measure, FrameSample>>> values;
    values.reserve(samples.size());
    for (const FrameSample& sample : samples) values.push_back(std::invoke(measure, sample));
    if (values.empty()) values.push_back(0);
    std::ranges::sort(values);
    // Takes the nearest rank, without interpolation: of 10 values, 0.5 gives index 4, the fifth
    // smallest, and 1 gives index 9, the largest. The share must be above 0, or the index would
    // fall below the start. With fewer than 100 frames, 0.99 is also the largest.
    return values[static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1];
}

/// The sum of what each frame took over that many milliseconds.
double TimeBeyond(const std::vector<FrameSample>& samples, float allowed) {
    double sum = 0;
    // Quick frames count as 0 and do not make up for slow ones: with 16 allowed, frames of 20 and
    // 10 give 4.
    for (const FrameSample& sample : samples) sum += std::max(sample.milliseconds - allowed, 0.0F);
    return sum;
}

double ResidentMegabytes() {
    double total = 0, resident = 0;
    // Both figures are in pages, and the first is read only to reach the second. At 4096 bytes a
    // page, 25600 pages are 100 MB.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

PLAYTEST_COMMAND("stats", "") {
    const std::vector<FrameSample> samples = driver.TakeSamples();
    const auto logic = [](const FrameSample& sample) { return sample.milliseconds - sample.drawMilliseconds; };
    // An allowance of 0 makes total_ms the plain sum of frame times, while late_ms counts only
    // what went beyond the length of a frame. Doubled braces print as single ones.
    Report(fmt::format(R"({{"frames":{},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},"logic_ms_p50":{:.3f},)"
                       R"("draw_calls_max":{},"triangles_max":{},"objects":{},"rss_mb":{:.1f},)"
                       R"("frame_ms_max":{:.1f},"total_ms":{:.1f},"late_ms":{:.1f},)"
                       R"("main_cpu_ms_p50":{:.3f},"main_cpu_ms_p99":{:.3f},"cpu_ms_p50":{:.3f}}})",
                       samples.size(), Percentile(samples, 0.5, &FrameSample::milliseconds),
                       Percentile(samples, 0.99, &FrameSample::milliseconds), Percentile(samples, 0.5, logic),
                       Percentile(samples, 1, &FrameSample::drawCalls), Percentile(samples, 1, &FrameSample::triangles),
                       driver.Game().ObjectCount(), ResidentMegabytes(),
                       Percentile(samples, 1, &FrameSample::milliseconds), TimeBeyond(samples, 0),
                       TimeBeyond(samples, Driver::FrameSeconds() * 1000),
                       Percentile(samples, 0.5, &FrameSample::mainMilliseconds),
                       Percentile(samples, 0.99, &FrameSample::mainMilliseconds),
                       Percentile(samples, 0.5, &FrameSample::processorMilliseconds)));
}

// Resident memory follows the allocator's whims; what is allocated shows a leak long before that does.
PLAYTEST_COMMAND("memory", "") {
    // Our own samples are not the game's.
    driver.TakeSamples();
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that the allocator maps on their own are not part of uordblks, so hblkhd is added to
    // count large allocations too.
    Report(fmt::format(R"({{"objects":{},"heap_mb":{:.1f},"rss_mb":{:.1f}}})", driver.Game().ObjectCount(),
                       static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20), ResidentMegabytes()));
}

}  // namespace playtest
