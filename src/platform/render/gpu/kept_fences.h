#pragma once

#include <cstdint>
#include <deque>

namespace platform {

/// A software rasteriser's thread signals a batch's fence under its lock, and the thread that asks whether the fence is
/// signalled looks without the lock and then frees it. A signalling thread that loses its processor before unlocking
/// then writes into freed memory, and the heap is damaged. Holding a sync object on each batch as it ends keeps its
/// fence alive a few frames longer than the driver itself would, well after every signal of it has finished.
class KeptFences {
public:
    /// The latest made is the one that keeps them, until it ends.
    KeptFences();
    ~KeptFences();
    KeptFences(const KeptFences&) = delete;
    KeptFences& operator=(const KeptFences&) = delete;

    /// Before anything else that ends the driver's batch: a change of target, a copy, presenting.
    static void Keep();
    /// Hands the driver what has been drawn, as `glFlush` does, keeping that batch's fence.
    static void Flush();
    /// Waits for the rasteriser, as `glFinish` does, keeping the last batch's fence.
    static void Finish();
    /// Once a frame: lets go of the fences kept for long enough.
    void LetOldOnesGo();

    std::size_t Count() const { return _kept.size(); }

private:
    struct Kept {
        void* sync;
        std::int64_t frame;
    };

    bool _isNeeded;
    std::deque<Kept> _kept;
    KeptFences* _previous;
};

}  // namespace platform
