/*
 * Picks the camera that draws the screen and advances the visual effects in their phase.
 */
#include "platform/render/stage.h"

#include "platform/particles/visual_effect.h"
#include "platform/render/camera.h"

namespace platform {

Camera* Stage::ScreenCamera(std::string_view tag) const {
    Camera* best = nullptr;
    for (Camera* camera : cameras) {
        if (camera->targetTexture || (!tag.empty() && camera->GetObject().Tag() != tag)) continue;
        // At equal priority the camera enabled last wins, because the list is in that order.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

void Stage::Run(Phase phase) {
    if (phase != Phase::Effects) return;
    for (VisualEffect* effect : effects) effect->Advance();
}

}  // namespace platform
