// Cost of the game's audio: the effects and the title song are made when the
// sound device opens right after the first frame, every other song when the
// music selection first asks for it; a rendered song stays packed for the
// rest of the run and is unpacked a chunk at a time while it plays.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/game_state.h"
#include "app/sound.h"
#include "audio/device/loop_stream.h"
#include "audio/effects.h"
#include "audio/packed_loop.h"
#include "audio/songs.h"
#include "audio/tracks.h"

namespace {

// The real sound library on its null device (nothing is heard); false, with
// the benchmark skipped, when even that cannot be opened.
bool nullDeviceReady(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (audioDeviceAvailable()) return true;
    state.SkipWithError("no audio device");
    return false;
}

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
    if (!nullDeviceReady(state)) return;
    GameState gs;
    for (auto _ : state) buildAudio(gs, true);
}
BENCHMARK(BM_AudioStartupWithDevice)->Unit(benchmark::kMillisecond);

// The game's own start opens the device only after the first frame: the
// time the frame after it waits for the device, the effects and the music
// (the title song rendered and packed).
void BM_OpenAudioDeviceAfterTheFirstFrame(benchmark::State& state) {
    if (!nullDeviceReady(state)) return;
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
    if (!nullDeviceReady(state)) return;
    std::int64_t held = 0;
    for (auto _ : state) {
        GameState gs;
        buildAudio(gs, true);
        for (int track = 0; track < kSongTrackCount; ++track) switchMusic(gs.audio, track);
        switchMusic(gs.audio, kNoTrack);
        held = 0;
        for (const MusicTrack& t : gs.audio.tracks)
            if (t.loop) held += static_cast<std::int64_t>(t.loop->packedBytes());
    }
    state.counters["held_MB"] = static_cast<double>(held) / (1024.0 * 1024.0);
    state.counters["all_songs_raw_MB"] = static_cast<double>(allSongSamples() * 2) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PlayEverySong)->Unit(benchmark::kMillisecond)->Iterations(3);

// Packing one rendered song, the work a song's first use adds to its
// rendering; the label says how much of its raw size the song keeps.
void BM_PackSong(benchmark::State& state) {
    const NamedSong& song = songTable()[static_cast<std::size_t>(state.range(0))];
    const std::vector<std::int16_t> raw = renderSong(song.song);
    std::size_t packed = 0;
    for (auto _ : state) packed = PackedLoop::pack(raw).packedBytes();
    state.SetLabel(song.name + ", kept " + std::to_string(100 * packed / (raw.size() * 2)) + "% of raw");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(raw.size()));
}
BENCHMARK(BM_PackSong)->Arg(0)->Arg(kHiddenTempleTrack)->Unit(benchmark::kMillisecond);

// Every song packed: what the game holds once all have played, against
// their raw samples (the memory goal leaves about 13.5 MiB for the songs).
void BM_PackAllSongs(benchmark::State& state) {
    std::vector<std::vector<std::int16_t>> raw;
    for (const NamedSong& s : songTable()) raw.push_back(renderSong(s.song));
    std::int64_t packed = 0;
    for (auto _ : state) {
        packed = 0;
        for (const auto& samples : raw) packed += static_cast<std::int64_t>(PackedLoop::pack(samples).packedBytes());
    }
    state.counters["packed_MiB"] = static_cast<double>(packed) / (1024.0 * 1024.0);
    state.counters["raw_MiB"] = static_cast<double>(allSongSamples() * 2) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations() * allSongSamples());
}
BENCHMARK(BM_PackAllSongs)->Unit(benchmark::kMillisecond);

// One chunk for the device, unpacked on the streaming thread every half
// second: from a block's start (the first chunk) and from within a block
// (every later one, as a chunk is not a whole number of blocks).
void BM_UnpackChunk(benchmark::State& state) {
    const PackedLoop loop = packSong(songTable()[0].song);
    const auto from = static_cast<std::size_t>(state.range(0));
    std::vector<std::int16_t> chunk(LoopStream::kChunkSamples);
    for (auto _ : state) {
        loop.unpack(from, chunk.size(), chunk.data());
        benchmark::DoNotOptimize(chunk.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(chunk.size()));
}
BENCHMARK(BM_UnpackChunk)->Arg(0)->Arg(LoopStream::kChunkSamples)->Unit(benchmark::kMicrosecond);

}  // namespace
