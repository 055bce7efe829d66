/*
 * Creates the core modules and runs each frame as a fixed sequence of phases, with component
 * callbacks and routines in between. Destruction comes after drawing, so what was doomed during a
 * frame is still there for all its earlier steps.
 */
#include "platform/scene/world.h"

#include "platform/core/time.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/routine_task.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

int CountBelow(const Object& object) {
    // A root is not counted itself: with two children, one of which has three of its own, it gives
    // 2 + 3 = 5.
    int count = object.ChildCount();
    for (const Object* child : object.Children()) count += CountBelow(*child);
    return count;
}

}  // namespace

World::World() {
    Use<Time>();
    Use<LifeCycle>();
    Use<Routines>();
    Use<Scenes>();
}

World::~World() {
    // Objects go first, while the modules they may use still exist.
    Use<Scenes>().DestroyAll();
    _modules.Run(Phase::FrameEnd);
    _modules.Run(Phase::Shutdown);
}

void World::Frame(float realSeconds) {
    LifeCycle& lifeCycle = Use<LifeCycle>();
    const int physicsSteps = Use<Time>().Advance(realSeconds);

    _modules.Run(Phase::Input);
    _modules.Run(Phase::Loading);
    lifeCycle.RunStarts();
    // The number of steps can differ from frame to frame; at zero the physics phase is skipped.
    for (int step = 0; step < physicsSteps; ++step) _modules.Run(Phase::Physics);
    _modules.Run(Phase::Motion);
    lifeCycle.RunUpdates();
    lifeCycle.RunStarts();
    Use<Routines>().ResumeAll();
    _modules.Run(Phase::Tweens);
    // What was created since is started now, so that it is never drawn unstarted.
    lifeCycle.RunStarts();
    _modules.Run(Phase::Animation);
    lifeCycle.RunLateUpdates();
    _modules.Run(Phase::Cameras);
    _modules.Run(Phase::Effects);
    _modules.Run(Phase::Layout);
    _modules.Run(Phase::Draw);
    // Comes before RunDestruction, so that objects of unloaded scenes go in this same frame.
    Use<Scenes>().FinishUnloads();
    lifeCycle.RunDestruction();
    _modules.Run(Phase::FrameEnd);
}

int World::ObjectCount() const {
    int count = 0;
    for (const Object* root : SceneRoots()) count += CountBelow(*root);
    return count;
}

}  // namespace platform
