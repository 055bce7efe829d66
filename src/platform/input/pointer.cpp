/*
 * Queues pointer changes as they arrive and plays them into the current state in the input phase.
 */
#include "platform/input/pointer.h"

namespace platform {

void Pointer::Press(Vec2 position) {
    _coming.push_back({position, true});
}

void Pointer::Move(Vec2 position) {
    _coming.push_back({position, Latest().isHeld});
}

void Pointer::Release() {
    _coming.push_back({Latest().position, false});
}

void Pointer::Cancel() {
    _coming.push_back({Latest().position, false, true});
}

void Pointer::Run(Phase phase) {
    if (phase != Phase::Input) return;
    _before = _now;
    // Stops after one change of isHeld. If a press, a move and a release are queued, this frame
    // takes the press and the next takes the other two.
    while (!_coming.empty() && _now.isHeld == _before.isHeld) {
        _now = _coming.front();
        _coming.pop_front();
    }
    _wheel = std::exchange(_comingWheel, 0.0F);
    _typed = std::exchange(_comingTyped, {});
}

}  // namespace platform
