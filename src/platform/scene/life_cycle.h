#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// Makes the life-cycle calls of components and carries out destruction. Internal to the platform.
class LifeCycle final : public Module {
public:
    /// OnCreate for everything below `root`, then OnEnable.
    static void Wake(Object& root);

    void QueueStart(Component& component) { _starting.emplace_back(&component); }
    void QueueDestroy(Object& object) { _doomedObjects.emplace_back(&object); }
    void QueueDestroy(Object& object, double atGameTime) { _timed.push_back({&object, atGameTime}); }
    void QueueDestroy(Component& component) { _doomedComponents.emplace_back(&component); }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();
    /// Ends everything below `root`, all of which the caller then deletes.
    static void Retire(Object& root);

private:
    struct Timed {
        Ref<Object> object;
        double at = 0;
    };

    static void Retire(Component& component);

    std::vector<Ref<Component>> _starting, _updating, _lateUpdating, _doomedComponents;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Timed> _timed;
};

}  // namespace platform
