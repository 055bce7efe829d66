#pragma once

#include "platform/render/view.h"

namespace platform {

/// The view that the model's recipe asks for, from as close as shows all of it.
View FrameModel(const Mesh& mesh, glm::ivec2 size, float fieldOfView);

}  // namespace platform
