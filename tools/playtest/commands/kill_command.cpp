/*
 * Kills the process at a chosen point of a run, to the frame and microsecond. A frame-end listener
 * keeps the count that `frame` reports, and `kill-at` adds another that arms a kernel timer once
 * the count matches.
 */
#include <csignal>
#include <ctime>

#include "tools/playtest/command.h"

namespace playtest {
namespace {

struct FrameCounter final : Module {
    int frames = 0;
};

/// The kernel ends the process wherever it then is, also in the middle of a write.
void ArmKill(int microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // A delay of zero would disarm the timer, hence the extra nanosecond: 0 becomes 1 ns, and
    // 2'500'000 becomes 2 s and 500'000'001 ns.
    const itimerspec delay{.it_value = {microseconds / 1'000'000, microseconds % 1'000'000 * 1000L + 1}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
        Fail("cannot set a timer");
    }
}

}  // namespace

PLAYTEST_SET_UP(FrameCounter) {
    driver.onFrameEnd.Listen(&driver, [](FrameSample*) { ++Use<FrameCounter>().frames; });
}

PLAYTEST_COMMAND("frame", "") {
    Report(fmt::format("frame {}", Use<FrameCounter>().frames));
}

PLAYTEST_PREPARATION("kill-at", "FRAME [MICROSECONDS]") {
    const int frame = arguments.Integer();
    const int microseconds = arguments.IsEmpty() ? 0 : arguments.Integer();
    driver.onFrameEnd.Listen(&driver, [frame, microseconds](FrameSample*) {
        if (Use<FrameCounter>().frames == frame) ArmKill(microseconds);
    });
}

}  // namespace playtest
