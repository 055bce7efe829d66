/*
 * Collects what happened in a frame's phases and, in the camera phase, first moves the virtual
 * cameras and then updates the brains.
 */
#include "platform/camera/camera_rig.h"

#include "platform/camera/camera_brain.h"
#include "platform/core/time.h"

namespace platform {

void CameraRig::Run(Phase phase) {
    // Remembered until the camera phase, however many steps the frame has.
    if (phase == Phase::Physics) _hasStepped = true;
    if (phase != Phase::Cameras) return;

    VirtualCamera* leading = nullptr;
    // Moves the ones not shown as well, since a blend may still read them and a new leader should
    // already be in place.
    for (VirtualCamera* camera : _cameras) {
        camera->Track(Time::Delta(), std::exchange(camera->_isFresh, false));
        if (!leading || camera->priority >= leading->priority) leading = camera;
    }
    for (CameraBrain* brain : _brains) {
        if (_hasStepped || brain->updateMode == CameraBrain::UpdateMode::Smart) brain->Show(leading);
    }
    _hasStepped = false;
}

}  // namespace platform
