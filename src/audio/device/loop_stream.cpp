#include "audio/device/loop_stream.h"

#include <algorithm>

#include "audio/synth.h"

LoopStream::LoopStream(SampleLoop loop) : loop_(std::move(loop)) { initialize(1, kSampleRate); }

// The streaming thread reads the loop; it must be gone before the loop may go.
LoopStream::~LoopStream() { stop(); }

void LoopStream::stop() {
    sf::SoundStream::stop();  // the streaming thread has ended when this returns
    chunk_ = std::vector<std::int16_t>();  // freed (= {} would keep its memory)
}

sf::SoundStream::Chunk LoopStream::nextChunk() {
    const std::size_t length = loop_ ? loop_->size() : 0;
    if (length == 0) return {nullptr, 0};
    std::size_t from = position_.load();
    if (from >= length) from = 0;
    const std::size_t count = std::min(kChunkSamples, length - from);
    chunk_.resize(kChunkSamples);
    loop_->unpack(from, count, chunk_.data());
    position_.store(from + count == length ? 0 : from + count);
    return {chunk_.data(), count};
}

bool LoopStream::onGetData(Chunk& data) {
    data = nextChunk();
    return data.sampleCount > 0;  // an empty loop ends the stream
}

void LoopStream::onSeek(sf::Time offset) {
    const std::size_t length = loop_ ? loop_->size() : 0;
    const long long at = std::max<long long>(0, offset.asMicroseconds()) * kSampleRate / 1000000;
    position_.store(length == 0 ? 0 : static_cast<std::size_t>(at) % length);
}
