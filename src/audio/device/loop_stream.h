#pragma once
#include <SFML/Audio/SoundStream.hpp>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/device/backend.h"

// A song loop played from its packed form: the stream unpacks the stretch
// the device asks for next into one chunk buffer of its own and wraps from
// the loop's last sample to its first, so the song repeats without a seam
// for as long as it plays. The loop is shared, never copied or unpacked as
// a whole; the stream keeps it alive while it exists, and its chunk buffer
// only while it plays.
class LoopStream final : public sf::SoundStream {
public:
    // Samples handed over per chunk: half a second, so three queued chunks
    // ride out a late streaming thread.
    static constexpr std::size_t kChunkSamples = 22050;

    // A loop of at least one sample, mono at 44100 Hz.
    explicit LoopStream(SampleLoop loop);
    ~LoopStream() override;

    // Stops as every sound stream does, and lets the chunk buffer go.
    void stop() override;

    // The next chunk the device gets: up to kChunkSamples samples from the
    // current position, never past the loop's end; the chunk after the one
    // that ends the loop starts at its first sample. The chunk's samples
    // stay valid until the next call.
    Chunk nextChunk();
    // Where the next chunk starts, in samples from the loop's start.
    std::size_t position() const { return position_; }
    const SampleLoop& loop() const { return loop_; }

protected:
    bool onGetData(Chunk& data) override;
    void onSeek(sf::Time offset) override;

private:
    SampleLoop loop_;
    // Filled and read by the streaming thread; released once it is stopped.
    std::vector<std::int16_t> chunk_;
    // Written by the streaming thread and, while it is stopped, by seeks.
    std::atomic<std::size_t> position_{0};
};
