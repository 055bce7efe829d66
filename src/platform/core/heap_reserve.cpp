#include "platform/core/heap_reserve.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/time.h"

namespace platform {
namespace {

constexpr std::size_t HugePage = 2 << 20;
constexpr std::size_t ReservedBytes = 150 << 20;
constexpr int LargeBlock = 1 << 20, MostMappings = 1024;
constexpr std::size_t TightBytes = 265 << 20;
/// Giving back takes milliseconds, so it is not tried again until memory has grown by this much.
constexpr std::size_t GrowthBytes = 8 << 20;
constexpr int FramesBetweenLooks = 30;

std::size_t ResidentBytes() {
    std::size_t mapped = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

HeapReserve::HeapReserve() {
    // One heap for all threads, which never shrinks by itself.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, -1);
    auto* const start = static_cast<char*>(std::aligned_alloc(HugePage, ReservedBytes));
    // From now on, a large block that the heap has no room for is mapped on its own, and given back when freed.
    mallopt(M_MMAP_MAX, MostMappings);
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    if (!start) return;
    madvise(start, ReservedBytes, MADV_HUGEPAGE);
    // This leaves the content alone, so the memory can be in use meanwhile.
    _toucher = std::jthread([start](const std::stop_token& stop) {
        for (std::size_t done = 0; done < ReservedBytes && !stop.stop_requested(); done += HugePage) {
            if (madvise(start + done, HugePage, MADV_POPULATE_WRITE) != 0) return;
        }
    });
    std::free(start);
}

void HeapReserve::GiveBack() {
    malloc_trim(0);
}

void HeapReserve::Run(Phase phase) {
    if (phase != Phase::FrameEnd || Time::Frame() % FramesBetweenLooks != 0) return;
    const std::size_t resident = ResidentBytes();
    _leastResident = std::min(_leastResident, resident);
    if (resident < std::max(TightBytes, _leastResident + GrowthBytes)) return;
    GiveBack();
    _leastResident = ResidentBytes();
}

}  // namespace platform
