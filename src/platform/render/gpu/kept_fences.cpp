/*
 * Queues a sync object for each batch about to end and deletes it some frames later. The static
 * calls reach the latest instance through a shared pointer, and keep nothing without one or where
 * the rasteriser is not software.
 */
#include "platform/render/gpu/kept_fences.h"

#include <GLES3/gl3.h>

#include <utility>

#include "platform/core/time.h"
#include "platform/render/gpu/driver_traits.h"

namespace platform {
namespace {

/// Counted in frames whether drawn or not.
constexpr std::int64_t FramesKept = 4;

KeptFences* current = nullptr;

}  // namespace

KeptFences::KeptFences() : _isNeeded(IsSoftwareRasteriser()), _previous(std::exchange(current, this)) {}

KeptFences::~KeptFences() {
    for (const Kept& kept : _kept) glDeleteSync(static_cast<GLsync>(kept.sync));
    if (current == this) current = _previous;
}

void KeptFences::Keep() {
    if (!current || !current->_isNeeded) return;
    current->_kept.push_back({glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0), Time::Frame()});
}

void KeptFences::Flush() {
    // Placed first, so that the fence belongs to the batch that the flush ends.
    Keep();
    glFlush();
}

void KeptFences::Finish() {
    Keep();
    glFinish();
}

void KeptFences::LetOldOnesGo() {
    const std::int64_t now = Time::Frame();
    // The oldest is in front: a fence of frame 10 is held through frame 14 and goes in 15.
    while (!_kept.empty() && now - _kept.front().frame > FramesKept) {
        glDeleteSync(static_cast<GLsync>(_kept.front().sync));
        _kept.pop_front();
    }
}

}  // namespace platform
