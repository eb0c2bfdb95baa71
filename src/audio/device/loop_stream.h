#pragma once
#include <SFML/Audio/SoundStream.hpp>
#include <atomic>
#include <cstddef>

#include "audio/device/backend.h"

// A rendered song loop played straight from its one copy in memory: the
// stream hands the device chunks that point into the loop itself and wraps
// from the last sample to the first, so the song repeats without a seam for
// as long as it plays. The loop is shared, never copied; the stream keeps it
// alive while it exists.
class LoopStream final : public sf::SoundStream {
public:
    // Samples handed over per chunk: half a second, so three queued chunks
    // ride out a late streaming thread.
    static constexpr std::size_t kChunkSamples = 22050;

    // A loop of at least one sample, mono at 44100 Hz.
    explicit LoopStream(SampleLoop loop);
    ~LoopStream() override;

    // The next chunk the device gets: up to kChunkSamples samples from the
    // current position, never past the loop's end; the chunk after the one
    // that ends the loop starts at its first sample.
    Chunk nextChunk();
    // Where the next chunk starts, in samples from the loop's start.
    std::size_t position() const { return position_; }
    const SampleLoop& loop() const { return loop_; }

protected:
    bool onGetData(Chunk& data) override;
    void onSeek(sf::Time offset) override;

private:
    SampleLoop loop_;
    // Written by the streaming thread and, while it is stopped, by seeks.
    std::atomic<std::size_t> position_{0};
};
