#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/module.h"

namespace platform {

class Scene;

enum class LoadStatus { Pending, Succeeded, Failed };

/// Follows a load or an unload. A routine can `co_await` it.
class LoadHandle {
public:
    /// False for a default-made handle, which counts as done and failed.
    bool IsValid() const { return _state != nullptr; }
    bool IsDone() const { return Status() != LoadStatus::Pending; }
    LoadStatus Status() const;
    /// 0 to 1.
    float Progress() const;
    /// The scene that it loaded, while that is loaded.
    Scene* LoadedScene() const;

private:
    friend class Loads;
    struct State;
    std::shared_ptr<State> _state;
};

/// Carries out loads at the start of a later frame. Each takes a fixed number of frames, so runs repeat exactly.
class Loads final : public Module {
public:
    struct Result {
        bool succeeded = false;
        Scene* scene = nullptr;
    };

    LoadHandle Begin(std::string_view name, std::function<Result()> work);
    /// Makes the next `count` loads fail whose name contains `namePart`.
    void InjectFailures(std::string namePart, int count = 1);
    /// Makes the loads that begin from now on and whose name contains `namePart` take that many frames.
    void InjectDelay(std::string namePart, int frames);
    void Run(Phase phase) override;

private:
    std::vector<LoadHandle> _pending;
    std::string _failingName;
    int _failuresLeft = 0;
    std::string _slowName;
    int _slowFrames = 0;
};

}  // namespace platform
