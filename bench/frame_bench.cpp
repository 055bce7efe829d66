/*
 * Measures a whole world frame under a steady load. Setup fills the world with components, waiting
 * routines and tweens, and the timed loop does nothing but advance it by a sixtieth of a second.
 */
#include <benchmark/benchmark.h>

#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace platform {
namespace {

struct Ticker final : Component {
    void Update() override { ++frames; }
    Routine Idle() {
        while (true) co_await Seconds(0.5F);
    }
    int frames = 0;
};

/// 10,000 objects that update, 1,000 waiting routines and 1,000 tweens. Budget: 1 ms.
void BusyFrame(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10'000; ++i) {
        Object* object = Object::Create("Ticker");
        Ticker* ticker = object->Add<Ticker>();
        // Only i = 0, 10, 20 and so on up to 9,990 get past this, which makes 1,000 of the 10,000
        // objects.
        if (i % 10 != 0) continue;
        ticker->StartRoutine(ticker->Idle());
        // Endless loops keep the tweens from finishing, so late iterations carry the same load as
        // early ones.
        TweenMove(ticker, *object, {1, 2, 3}, 1).SetLoops(Tween::Forever, LoopType::Yoyo);
    }
    for ([[maybe_unused]] auto run : state) world.Frame(1.0F / 60);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
