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

    /// In haste, true once a frame at most: photographing a model takes the graphics device. That holds when the sheet
    /// has been wiped too, since the photographs on the screen are put back.
    bool MayPhotograph() {
        return !_mayPhotographLater || (IsWithinFrameTime() && !std::exchange(_hasPhotographed, true));
    }

    /// The picture, or null unless it has been made or begun. While it is under way, its stand-in.
    const AtlasRegion* Find(Atlas::Key key);
    /// With `isDear`, the atlas keeps a copy of the picture rather than have it made again once its sheet is wiped.
    const AtlasRegion& MakeNow(Atlas::Key key, const Job& job, bool isDear = false);
    /// Gives the stand-in.
    const AtlasRegion& MakeSoon(Atlas::Key key, Job job, bool isDear = false);
    /// The picture of that source that was made last, or an empty region.
    const AtlasRegion& StandIn(const void* source);

private:
    using Clock = std::chrono::steady_clock;

    struct UnderWay {
        std::future<Bitmap> bitmap;
        bool isDear;
    };

    const AtlasRegion& Keep(Atlas::Key key, const Bitmap& bitmap, bool isDear);
    bool IsWithinFrameTime() const;

    Atlas _atlas;
    std::map<Atlas::Key, UnderWay> _underWay;
    std::map<const void*, std::uint64_t> _latest;
    const AtlasRegion _nothing;
    Clock::time_point _frameStart;
    bool _isInHaste = false, _mayPhotographLater = false, _hasPhotographed = false;
};

}  // namespace platform
