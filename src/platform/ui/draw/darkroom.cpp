/*
 * Looks pictures up in the atlas, hands missing ones to worker threads when in haste, and puts the
 * finished ones in the atlas at the start of a later frame. BeginFrame comes before a frame's
 * lookups, because it ends the life of the regions given out earlier. Find also answers for a
 * picture under way, so a caller that tries it first begins no job twice.
 */
#include "platform/ui/draw/darkroom.h"

#include "platform/core/workers.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds TimeAFrame(3);

}  // namespace

void Darkroom::BeginFrame(bool isInHaste) {
    // What is on the screen must not vanish for a frame when the sheet is wiped.
    _isInHaste = !_atlas.BeginFrame() && isInHaste;
    _mayPhotographLater = isInHaste;
    _hasPhotographed = false;
    _frameStart = Clock::now();
    for (auto job = _underWay.begin(); job != _underWay.end();) {
        // Without haste `get` waits for each job. In haste a job that is unfinished, or that the
        // frame has no time left for, stays for a later frame.
        if (_isInHaste && !(HasTime() && IsReady(job->second.bitmap))) {
            ++job;
        } else {
            Keep(job->first, job->second.bitmap.get(), job->second.isDear);
            job = _underWay.erase(job);
        }
    }
}

bool Darkroom::HasTime() const {
    return !_isInHaste || IsWithinFrameTime();
}

bool Darkroom::IsWithinFrameTime() const {
    return Clock::now() - _frameStart < TimeAFrame;
}

const AtlasRegion* Darkroom::Find(Atlas::Key key) {
    if (const AtlasRegion* known = _atlas.Find(key)) return known;
    return _underWay.contains(key) ? &StandIn(key.source) : nullptr;
}

const AtlasRegion& Darkroom::MakeNow(Atlas::Key key, const Job& job, bool isDear) {
    return Keep(key, job(), isDear);
}

const AtlasRegion& Darkroom::MakeSoon(Atlas::Key key, Job job, bool isDear) {
    if (!_isInHaste) return MakeNow(key, job, isDear);
    _underWay.emplace(key, UnderWay{Use<Workers>().Begin(std::move(job)), isDear});
    return StandIn(key.source);
}

const AtlasRegion& Darkroom::StandIn(const void* source) {
    const auto latest = _latest.find(source);
    const AtlasRegion* region = latest == _latest.end() ? nullptr : _atlas.Find({source, latest->second});
    return region ? *region : _nothing;
}

const AtlasRegion& Darkroom::Keep(Atlas::Key key, const Bitmap& bitmap, bool isDear) {
    _latest[key.source] = key.variant;
    const AtlasRegion* known = _atlas.Find(key);
    // A picture made at once while its job was under way is already there, and is kept.
    return known ? *known : _atlas.Add(key, bitmap, {}, isDear);
}

}  // namespace platform
