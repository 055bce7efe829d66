#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "platform/core/date_time.h"
#include "platform/core/random.h"
#include "platform/core/signal.h"
#include "platform/services/local/temporary_folder.h"

namespace playtest {

using namespace platform;

struct Options {
    /// An empty data folder stands for a temporary one.
    app::Settings game;
    glm::ivec2 size{540, 1110};
    bool draws = false;
    bool showsWindow = false;
    std::string failureShot;
    /// The length of each frame, and how far each may stray from it at random, as a share of it.
    float frameSeconds = 1.0F / 60;
    float frameJitter = 0;
};

struct FrameSample {
    /// The whole frame, with the listeners of Driver::onFrameEnd.
    float milliseconds = 0;
    /// The share of that which went into drawing and waiting for the rasteriser.
    float drawMilliseconds = 0;
    /// Processor time of the game's thread and of all threads, which other work on the machine changes far less.
    float mainMilliseconds = 0;
    float processorMilliseconds = 0;
    int drawCalls = 0;
    int triangles = 0;
};

/// Runs the real game without a window, at a fixed frame time, as fast as it can.
class Driver final : public Owner {
public:
    static constexpr float DefaultTimeout = 60;

    /// The usual length of a frame; one may be shorter or longer, by the jitter.
    static float FrameSeconds() { return _frameSeconds; }

    explicit Driver(Options options);

    const Options& GetOptions() const { return _options; }
    app::Application& Game() { return *_application; }

    /// Starts the game and runs its first frame; only the first call does anything.
    void Boot();
    /// Keeps Boot from being called for the script, which leaves a world with services and no scene.
    void SkipBoot() { _bootsByItself = false; }
    bool BootsByItself() const { return _bootsByItself; }

    /// One frame. In the background none runs, as in the real game, and only the wall clock moves on.
    void Step();
    void RunFor(float seconds);
    /// Does not run at all if it already holds. Fails after `timeout` seconds, saying that it waited for `what`.
    void RunUntil(const std::function<bool()>& holds, float timeout, std::string_view what);

    /// Those of the frames since the last call.
    std::vector<FrameSample> TakeSamples() { return std::exchange(_samples, {}); }
    /// Ends the process at once, saving nothing.
    [[noreturn]] void Kill(int exitCode);

    /// Raised after each frame and timed with it; listeners fill in what they know.
    Signal<FrameSample*> onFrameEnd;

private:
    void PassInBackground();

    static inline float _frameSeconds = 1.0F / 60;

    Options _options;
    Random _jitter;
    std::optional<TemporaryFolder> _temporaryFolder;
    std::unique_ptr<app::Application> _application;
    std::vector<FrameSample> _samples;
    bool _bootsByItself = true;
    bool _isBooted = false;
    double _passedInBackground = 0;
};

}  // namespace playtest
