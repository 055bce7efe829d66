#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/core/date_time.h"
#include "platform/scene/world.h"

namespace app {

struct Settings {
    /// Empty: the player's own.
    std::filesystem::path dataFolder;
    /// Empty: the one in the data folder, if there is one.
    std::filesystem::path remoteConfig;
    std::uint64_t seed = 1;
    /// Where the wall clock starts; it then runs with the frames.
    std::optional<platform::DateTime> now;
    /// Played by a person: the system's clock, sound, rumble and the browser. Otherwise a run repeats exactly.
    bool isLive = false;
};

/// The composition root, shared by the game, the playtest tool and tests: a world with every service in it.
/// Destroying it quits the game, which saves.
class Application {
public:
    /// Throws std::runtime_error with a message for the player.
    explicit Application(const Settings& settings);

    /// Loads the first scene, from which the game starts itself.
    void Boot();
    void Frame(float realSeconds) { _world.Frame(realSeconds); }
    int ObjectCount() const { return _world.ObjectCount(); }

private:
    platform::World _world;
};

}  // namespace app
