/*
 * Turns orders into interleaved 16-bit clips on background threads. Add queues an order and wakes
 * the workers, Work synthesises the front one, and TakeFinished hands over what has piled up since
 * the last call. One mutex guards the queue, the finished list and the busy count, and one
 * condition variable announces both new and finished work.
 */
#include "platform/audio/clip_workshop.h"

#include <algorithm>
#include <utility>

#include "platform/audio/synth/synthesiser.h"

namespace platform {
namespace {

/// Two, so that a click never waits behind a piece of music.
constexpr int WorkerCount = 2;

std::vector<std::int16_t> Interleave(const synth::Stereo& clip) {
    std::vector<std::int16_t> samples(clip.Frames() * 2);
    for (size_t i = 0; i < clip.Frames(); ++i) {
        // The cast does not clamp, so samples must lie within -1 to 1. Synthesise scales its peak
        // to 0.9, which becomes 29490 here.
        samples[2 * i] = static_cast<std::int16_t>(clip.left[i] * INT16_MAX);
        samples[2 * i + 1] = static_cast<std::int16_t>(clip.right[i] * INT16_MAX);
    }
    return samples;
}

}  // namespace

ClipWorkshop::ClipWorkshop() {
    for (int i = 0; i < WorkerCount; ++i) _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void ClipWorkshop::Add(Order order) {
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(order);
    _changed.notify_all();
}

void ClipWorkshop::Hurry(Order order) {
    const std::scoped_lock lock(_mutex);
    // An order that a worker has already taken is not found, and nothing happens. The others keep
    // their sequence: hurrying C in A, B, C gives C, A, B.
    const auto found = std::ranges::find(_waiting, order);
    if (found != _waiting.end()) std::rotate(_waiting.begin(), found, found + 1);
}

std::vector<ClipWorkshop::Clip> ClipWorkshop::TakeFinished() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_finished, {});
}

void ClipWorkshop::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    // An order being synthesised is in neither list, so an empty queue alone does not mean idle.
    _changed.wait(lock, [this] { return _waiting.empty() && _busy == 0; });
}

void ClipWorkshop::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // The wait returns true when stopped with orders still queued, so the second test is what
    // abandons them.
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
        const Order order = _waiting.front();
        _waiting.pop_front();
        ++_busy;
        lock.unlock();
        Clip clip{order, Interleave(synth::Synthesise(*order.recipe, order.variant))};
        lock.lock();
        _finished.push_back(std::move(clip));
        --_busy;
        _changed.notify_all();
    }
}

}  // namespace platform
