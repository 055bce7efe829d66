/*
 * Holds each load back for a fixed number of Loading phases, then runs its work in one go. The
 * handle given to the caller and the one in the pending list share a State, which is how the
 * caller sees progress and outcome.
 */
#include "platform/scene/load_handle.h"

#include "platform/scene/scenes.h"

namespace platform {
namespace {

/// Enough for a loading page to be drawn before the work holds up a frame.
constexpr int FramesOfALoad = 3;

}  // namespace

struct LoadHandle::State {
    std::function<Loads::Result()> work;
    int length = FramesOfALoad;
    int frames = 0;
    LoadStatus status = LoadStatus::Pending;
    Ref<Scene> scene;
};

LoadStatus LoadHandle::Status() const {
    return _state ? _state->status : LoadStatus::Failed;
}
float LoadHandle::Progress() const {
    return _state ? static_cast<float>(_state->frames) / static_cast<float>(_state->length) : 0;
}
Scene* LoadHandle::LoadedScene() const {
    return _state ? _state->scene.Get() : nullptr;
}

LoadHandle Loads::Begin(std::string_view name, std::function<Result()> work) {
    if (_failuresLeft > 0 && name.find(_failingName) != name.npos) {
        --_failuresLeft;
        // Only the work is replaced, so an injected failure takes as many frames as a real load.
        work = [] { return Result{}; };
    }
    const bool isSlow = _slowFrames > 0 && name.find(_slowName) != name.npos;
    LoadHandle handle;
    handle._state = std::make_shared<LoadHandle::State>(
        LoadHandle::State{.work = std::move(work), .length = isSlow ? _slowFrames : FramesOfALoad});
    return _pending.emplace_back(handle);
}

void Loads::InjectFailures(std::string namePart, int count) {
    _failingName = std::move(namePart);
    _failuresLeft = count;
}

void Loads::InjectDelay(std::string namePart, int frames) {
    _slowName = std::move(namePart);
    _slowFrames = frames;
}

void Loads::Run(Phase phase) {
    if (phase != Phase::Loading) return;
    // Works on a copy, because the work may call Begin and grow the list. A load begun that way is
    // first counted in the next Loading phase.
    for (const LoadHandle& handle : std::vector(_pending)) {
        LoadHandle::State& state = *handle._state;
        // With a length of 3, two phases only count, showing 1/3 and 2/3, and the third runs the
        // work.
        if (++state.frames < state.length) continue;
        state.status = LoadStatus::Failed;
        // Emptying the stored function lets go of what it captured, even while handles live on.
        const Result result = std::exchange(state.work, nullptr)();
        state.scene = result.scene;
        if (result.succeeded) state.status = LoadStatus::Succeeded;
    }
    std::erase_if(_pending, [](const LoadHandle& handle) { return handle.IsDone(); });
}

}  // namespace platform
