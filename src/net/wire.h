#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lobby's wire format: each message is a frame of a 4-byte big-endian
// byte count and the payload; inside a payload, u8 is one byte, u32 four
// bytes big-endian, f32 the four bytes of the float as the peers' network
// library writes them (little-endian on every machine we run on), bool one
// byte, and a string its u32 byte count and then its bytes.
//
// Everything read here comes from another machine: frames and fields are
// bounded, and a reader that fails once stays failed, so a short field can
// never be read as zeros.

constexpr std::size_t kMaxFrameBytes = 64 * 1024;  // a larger frame drops the peer
constexpr std::size_t kMaxFieldString = 1024;      // a longer string is malformed

// Cuts the received byte stream into frames.
struct FrameReader {
    std::string buffer;    // bytes received and not yet handed out
    std::size_t read = 0;  // where the next frame starts in buffer
    bool broken = false;   // a frame announced more than kMaxFrameBytes
};

void feedFrames(FrameReader& reader, const char* data, std::size_t size);
// The payload of the next whole frame; false when none is complete yet or
// the stream is broken.
bool nextFrame(FrameReader& reader, std::string& payload);
// Bytes held that are not yet a whole frame (the socket is not read further
// while this is large, which bounds a peer's memory).
std::size_t bufferedBytes(const FrameReader& reader);

struct FieldReader {
    std::string_view data;
    std::size_t pos = 0;
    bool ok = true;
};

std::uint8_t readU8(FieldReader& r);
std::uint32_t readU32(FieldReader& r);
float readF32(FieldReader& r);  // NaN and infinities fail the reader
bool readBool(FieldReader& r);
std::string readString(FieldReader& r);  // longer than kMaxFieldString fails

struct FieldWriter {
    std::string bytes;
};

void writeU8(FieldWriter& w, std::uint8_t v);
void writeU32(FieldWriter& w, std::uint32_t v);
void writeF32(FieldWriter& w, float v);
void writeBool(FieldWriter& w, bool v);
void writeString(FieldWriter& w, const std::string& v);

// The frame of a payload: its length, then the payload.
std::string framePayload(const std::string& payload);
