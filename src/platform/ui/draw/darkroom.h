#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <utility>

#include "platform/ui/draw/atlas.h"

namespace platform {

/// Gets new pictures into the atlas without holding up a frame. A few small ones are made at once and the rest on
/// other threads; until one is ready, another size of it stands in. Without haste every picture is made at once.
class Darkroom {
public:
    /// Makes a picture on any thread.
    using Job = std::function<Bitmap()>;

    Atlas& GetAtlas() { return _atlas; }
    void BeginFrame(bool isInHaste);
    bool IsInHaste() const { return _isInHaste; }
    /// Whether this frame can afford more work on its own thread.
    bool HasTime() const;

    /// In haste, true once a frame at most: photographing a model takes the graphics device.
    bool MayPhotograph() { return !_isInHaste || (HasTime() && !std::exchange(_hasPhotographed, true)); }

    /// The picture, or null unless it has been made or begun. While it is under way, its stand-in.
    const AtlasRegion* Find(Atlas::Key key);
    const AtlasRegion& MakeNow(Atlas::Key key, const Job& job);
    /// Gives the stand-in.
    const AtlasRegion& MakeSoon(Atlas::Key key, Job job);
    /// The picture of that source that was made last, or an empty region.
    const AtlasRegion& StandIn(const void* source);

private:
    using Clock = std::chrono::steady_clock;

    const AtlasRegion& Keep(Atlas::Key key, const Bitmap& bitmap);

    Atlas _atlas;
    std::map<Atlas::Key, std::future<Bitmap>> _underWay;
    std::map<const void*, std::uint64_t> _latest;
    const AtlasRegion _nothing;
    Clock::time_point _frameStart;
    bool _isInHaste = false, _hasPhotographed = false;
};

}  // namespace platform
