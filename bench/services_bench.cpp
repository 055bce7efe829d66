/*
 * Measures two kinds of service work: writing a save through the SQLite store, and synthesising
 * sounds from their recipes. The save goes to a temporary folder, and each sound is a separate
 * benchmark that shares one function and differs only in its key.
 */
#include <benchmark/benchmark.h>

#include "platform/audio/sound.h"
#include "platform/audio/synth/synthesiser.h"
#include "platform/scene/world.h"
#include "platform/services/local/sqlite_store.h"
#include "platform/services/local/temporary_folder.h"

namespace platform {
namespace {

/// A full save in which every record has changed.
void FlushFullSave(benchmark::State& state) {
    constexpr int Records = 20;
    constexpr size_t RecordBytes = 600;
    // Declared before the store, so it is destroyed after it and the folder outlives the database
    // inside it.
    const TemporaryFolder folder;
    SqliteStore store(folder.Path() / "save.db");
    int round = 0;
    for ([[maybe_unused]] auto step : state) {
        // The round number at the front makes the text differ from the round before; equal text
        // would leave the records unchanged.
        const std::string text = std::to_string(++round) + std::string(RecordBytes, 'x');
        for (int record = 0; record < Records; ++record) store.SetString("record_" + std::to_string(record), text);
        store.Flush();
        store.Run(Phase::FrameEnd);
    }
}
BENCHMARK(FlushFullSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void SynthesiseSound(benchmark::State& state, const char* key) {
    const World world;
    for ([[maybe_unused]] auto step : state) benchmark::DoNotOptimize(synth::Synthesise(*FindSound(key)->recipe, 0));
}
// The text after the name is passed on as `key`, and the middle word tells the results apart.
BENCHMARK_CAPTURE(SynthesiseSound, shot, "shoot_rifle_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SynthesiseSound, ambience, "ambience_beach")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SynthesiseSound, music, "menu_music")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
