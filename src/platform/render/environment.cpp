/*
 * Keeps enabled environments listed on the stage in the order of enabling, which Camera::Lighting
 * searches from the back.
 */
#include "platform/render/environment.h"

#include "platform/render/stage.h"

namespace platform {

REGISTER_COMPONENT(Environment);

void Environment::OnEnable() {
    Use<Stage>().environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(Use<Stage>().environments, this);
}

}  // namespace platform
