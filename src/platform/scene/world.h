#pragma once

#include "platform/core/module.h"

namespace platform {

/// One running game: its modules, scenes and frame loop. Only one exists at a time. Destroying it destroys every
/// object, runs the FrameEnd and Shutdown phases, and then destroys the modules, the latest first.
class World {
public:
    World();
    ~World();

    /// Runs one frame that took `realSeconds`.
    void Frame(float realSeconds);
    /// The objects alive in all scenes.
    int ObjectCount() const;

private:
    ModuleSet _modules;
};

}  // namespace platform
