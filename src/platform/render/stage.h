#pragma once

#include <vector>

#include "platform/core/module.h"

namespace platform {

class Camera;
class Environment;
class Model;
class OutlineEffect;
class VisualEffect;

/// The components that take part in the picture, each listed while it is enabled, in the order of enabling.
class Stage final : public Module {
public:
    /// Null when no camera draws the screen.
    Camera* ScreenCamera(std::string_view tag = {}) const;
    void Run(Phase phase) override;

    std::vector<Camera*> cameras;
    std::vector<Environment*> environments;
    std::vector<Model*> models;
    std::vector<OutlineEffect*> outlines;
    std::vector<VisualEffect*> effects;
};

}  // namespace platform
