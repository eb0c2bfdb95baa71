// Cost of the game's audio: the effects and the title song are made before
// the first frame, every other song when the music selection first asks for
// it; a rendered song stays for the rest of the run.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/game_state.h"
#include "app/sound.h"
#include "audio/effects.h"
#include "audio/songs.h"
#include "audio/tracks.h"

namespace {

// Takes everything and plays nothing, so the start-up path runs in full
// without a sound device.
struct DiscardBackend final : AudioBackend {
    bool loadEffect(int, const std::vector<std::int16_t>& s) override { return !s.empty(); }
    void playEffect(int, float) override {}
    bool openMusicFile(int, const std::string&) override { return false; }
    bool loadMusicLoop(int, SampleLoop loop) override { return loop && !loop->empty(); }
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

// One song rendered the first time it is wanted: the work a frame takes on
// when the music selection switches to a song that never played.
void BM_RenderOneSong(benchmark::State& state) {
    const NamedSong& song = songTable()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(renderSong(song.song).data());
    state.SetLabel(song.name);
    state.SetItemsProcessed(state.iterations() * loopSamples(song.song));
}
BENCHMARK(BM_RenderOneSong)->Arg(0)->Arg(kHiddenTempleTrack)->Unit(benchmark::kMillisecond);

// The whole of buildAudio: effects, tracks, volumes and the title song.
void BM_AudioStartup(benchmark::State& state) {
    GameState gs;
    for (auto _ : state) buildAudio(gs, std::make_unique<DiscardBackend>());
}
BENCHMARK(BM_AudioStartup)->Unit(benchmark::kMillisecond);

// The same into the real sound library on the null device.
void BM_AudioStartupWithDevice(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (!audioDeviceAvailable()) {
        state.SkipWithError("no audio device");
        return;
    }
    GameState gs;
    for (auto _ : state) buildAudio(gs, true);
}
BENCHMARK(BM_AudioStartupWithDevice)->Unit(benchmark::kMillisecond);

// The game's own start opens the device only after the first frame: the
// time the frame after it waits for the device, the effects and the music.
void BM_OpenAudioDeviceAfterTheFirstFrame(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (!audioDeviceAvailable()) {
        state.SkipWithError("no audio device");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        GameState gs;
        buildAudio(gs, false);
        awaitAudioDevice(gs);
        updateMusic(gs);
        state.ResumeTiming();
        openAudioDevice(gs);
        state.PauseTiming();
        gs.audio = AudioState{};  // closes the device outside the timing
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAudioDeviceAfterTheFirstFrame)->Unit(benchmark::kMillisecond);

// Start-up, then every song played once through the music selection's
// switch, on the null device: the time that takes, and the bytes of samples
// the game then holds (every rendered loop once, nothing else).
void BM_PlayEverySong(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (!audioDeviceAvailable()) {
        state.SkipWithError("no audio device");
        return;
    }
    std::int64_t held = 0;
    for (auto _ : state) {
        GameState gs;
        buildAudio(gs, true);
        for (int track = 0; track < kSongTrackCount; ++track) switchMusic(gs.audio, track);
        switchMusic(gs.audio, kNoTrack);
        held = 0;
        for (const MusicTrack& t : gs.audio.tracks)
            if (t.loop) held += static_cast<std::int64_t>(t.loop->size() * sizeof(std::int16_t));
    }
    state.counters["held_MB"] = static_cast<double>(held) / (1024.0 * 1024.0);
    state.counters["all_songs_MB"] = static_cast<double>(allSongSamples() * 2) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PlayEverySong)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
