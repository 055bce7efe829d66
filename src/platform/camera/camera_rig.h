#pragma once

#include <vector>

#include "platform/core/module.h"

namespace platform {

class CameraBrain;
class VirtualCamera;

/// Moves the enabled virtual cameras, and then lets the brains show the leading one.
class CameraRig final : public Module {
public:
    void Add(VirtualCamera& camera) { _cameras.push_back(&camera); }
    void Remove(VirtualCamera& camera) { std::erase(_cameras, &camera); }
    void Add(CameraBrain& brain) { _brains.push_back(&brain); }
    void Remove(CameraBrain& brain) { std::erase(_brains, &brain); }

    void Run(Phase phase) override;

private:
    /// Both in the order in which they were enabled.
    std::vector<VirtualCamera*> _cameras;
    std::vector<CameraBrain*> _brains;
    bool _hasStepped = false;
};

}  // namespace platform
