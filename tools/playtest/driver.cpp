#include "tools/playtest/driver.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/services/app_state.h"
#include "tools/playtest/command.h"
#include "tools/playtest/process_signals.h"

namespace playtest {
namespace {

/// An hour of frames. Beyond it the oldest half is dropped, so that a soak run measures the game's memory, not ours.
constexpr size_t MostSamples = 216'000;

double FramesIn(float seconds) {
    if (seconds < 0) Fail("expected a time of 0 or more");
    return std::round(static_cast<double>(seconds) / Driver::FrameSeconds());
}

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

// Present only in a build with clang's coverage, whose counts are otherwise written at exit, which _Exit skips.
extern "C" [[gnu::weak]] int __llvm_profile_write_file();  // NOLINT(bugprone-reserved-identifier): the runtime names it

Driver::Driver(Options options) : _options(std::move(options)), _jitter(_options.game.seed + 2) {
    _frameSeconds = _options.frameSeconds;
    if (_options.game.dataFolder.empty()) _options.game.dataFolder = _temporaryFolder.emplace().Path();
    _application = std::make_unique<app::Application>(_options.game);
    for (const auto setUp : SetUps()) setUp(*this);
}

void Driver::Boot() {
    if (std::exchange(_isBooted, true)) return;
    _application->Boot();
    Step();
}

void Driver::Step() {
    ThrowIfInterrupted();
    if (Use<AppState>().IsInBackground()) return PassInBackground();

    const auto start = std::chrono::steady_clock::now();
    const double mainBefore = Milliseconds(CLOCK_THREAD_CPUTIME_ID), allBefore = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    FrameSample sample;
    const float jitter = _options.frameJitter > 0 ? _jitter.Range(-_options.frameJitter, _options.frameJitter) : 0;
    _application->Frame(_frameSeconds * (1 + jitter));
    onFrameEnd.Raise(&sample);
    sample.milliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    sample.mainMilliseconds = static_cast<float>(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore);
    sample.processorMilliseconds = static_cast<float>(Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - allBefore);
    if (_samples.size() == MostSamples) _samples.erase(_samples.begin(), _samples.begin() + MostSamples / 2);
    _samples.push_back(sample);
}

void Driver::PassInBackground() {
    // The clock keeps whole milliseconds: moved by a rounded frame each time, it would run 2 % fast.
    const TimeSpan before = TimeSpan::FromSeconds(_passedInBackground);
    _passedInBackground += _frameSeconds;
    Use<WallClock>().Shift(TimeSpan::FromSeconds(_passedInBackground) - before);
}

void Driver::RunFor(float seconds) {
    for (double left = FramesIn(seconds); left > 0; --left) Step();
}

void Driver::RunUntil(const std::function<bool()>& holds, float timeout, std::string_view what) {
    for (double left = FramesIn(timeout); !holds(); --left) {
        if (left == 0) Fail("timed out after {:g} s waiting for {}", timeout, what);
        Step();
    }
}

void Driver::Kill(int exitCode) {
    _temporaryFolder.reset();
    std::fflush(nullptr);
    if (__llvm_profile_write_file) __llvm_profile_write_file();
    std::_Exit(exitCode);
}

}  // namespace playtest
