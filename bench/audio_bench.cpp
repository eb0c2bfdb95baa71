// Start-up cost of the game's audio: every song and every effect is
// rendered once before the main loop.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/game_state.h"
#include "app/sound.h"
#include "audio/effects.h"
#include "audio/songs.h"

namespace {

// Takes everything and plays nothing, so the start-up path runs in full
// without a sound device.
struct DiscardBackend final : AudioBackend {
    bool loadEffect(int, const std::vector<std::int16_t>& s) override { return !s.empty(); }
    void playEffect(int, float) override {}
    bool openMusicFile(int, const std::string&) override { return false; }
    bool loadMusicSamples(int, const std::vector<std::int16_t>& s) override { return !s.empty(); }
    void startMusic(int, bool) override {}
    void stopMusic(int, bool) override {}
    void setMusicVolume(int, bool, float) override {}
};

std::int64_t allSongSamples() {
    std::int64_t n = 0;
    for (const NamedSong& s : songTable()) n += loopSamples(s.song);
    return n;
}

void BM_RenderAllSongs(benchmark::State& state) {
    for (auto _ : state)
        for (const NamedSong& s : songTable()) benchmark::DoNotOptimize(renderSong(s.song).data());
    state.SetItemsProcessed(state.iterations() * allSongSamples());
}
BENCHMARK(BM_RenderAllSongs)->Unit(benchmark::kMillisecond);

void BM_BuildAllEffects(benchmark::State& state) {
    std::int64_t samples = 0;
    for (auto _ : state)
        for (const EffectDef& e : effectTable()) {
            const auto s = buildEffect(e.tones);
            samples += static_cast<std::int64_t>(s.size());
            benchmark::DoNotOptimize(s.data());
        }
    state.SetItemsProcessed(samples);
}
BENCHMARK(BM_BuildAllEffects)->Unit(benchmark::kMillisecond);

// The whole of buildAudio: songs, effects, tracks and volumes.
void BM_AudioStartup(benchmark::State& state) {
    GameState gs;
    for (auto _ : state) buildAudio(gs, std::make_unique<DiscardBackend>());
    state.SetItemsProcessed(state.iterations() * allSongSamples());
}
BENCHMARK(BM_AudioStartup)->Unit(benchmark::kMillisecond);

// The same into the real sound library on the null device: adds the copies
// into its sound buffers.
void BM_AudioStartupWithDevice(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (!audioDeviceAvailable()) {
        state.SkipWithError("no audio device");
        return;
    }
    GameState gs;
    for (auto _ : state) buildAudio(gs, true);
    state.SetItemsProcessed(state.iterations() * allSongSamples());
}
BENCHMARK(BM_AudioStartupWithDevice)->Unit(benchmark::kMillisecond);

}  // namespace
