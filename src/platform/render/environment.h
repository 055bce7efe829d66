#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/component.h"

namespace platform {

/// Lights the world: the one enabled last holds. On the object of a `Camera` it lights that camera's picture alone.
class Environment final : public Component {
public:
    void Describe(Fields& fields) override { atmosphere.Describe(fields); }

    Atmosphere atmosphere;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
