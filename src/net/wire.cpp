/*
 * Turns a received byte stream into length-prefixed payloads and reads and writes the fields
 * inside them. feedFrames appends bytes to a FrameReader and nextFrame cuts out each complete
 * payload. A FieldReader over that payload is read field by field, and any failure sticks in ok.
 * Writers append to FieldWriter bytes, which framePayload prefixes with their length.
 */
#include "net/wire.h"

#include <cmath>
#include <cstring>

namespace {

// Each byte goes through unsigned char, so a byte of 0x80 or more is not sign-extended into the
// high bits. For example, bytes 00 00 01 02 give 258.
std::uint32_t bigEndian32(const char* p) {
    auto b = [p](int i) { return std::uint32_t(static_cast<unsigned char>(p[i])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

void appendBigEndian32(std::string& out, std::uint32_t v) {
    char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

// The remaining count is compared instead of computing pos + n, so a huge declared length cannot
// wrap. A false ok fails every later take, so once one field is short, the fields after it fail
// too.
bool take(FieldReader& r, std::size_t n) {
    if (!r.ok || r.data.size() - r.pos < n) return r.ok = false;
    return true;
}

}  // namespace

void feedFrames(FrameReader& reader, const char* data, std::size_t size) {
    // Drop what was handed out before growing, so the buffer never holds
    // more than one frame and the last read.
    if (reader.read > 0 && reader.read * 2 >= reader.buffer.size()) {
        // Compaction happens only once the consumed prefix is at least half the buffer. For
        // example, 10 read of 16 held erases those 10, while 3 of 16 keeps them, so each byte is
        // moved only a bounded number of times.
        reader.buffer.erase(0, reader.read);
        reader.read = 0;
    }
    reader.buffer.append(data, size);
}

bool nextFrame(FrameReader& reader, std::string& payload) {
    if (reader.broken) return false;
    std::size_t left = reader.buffer.size() - reader.read;
    if (left < 4) return false;
    std::uint32_t length = bigEndian32(reader.buffer.data() + reader.read);
    // A broken reader stays broken: every later call returns false, whatever bytes are fed
    // afterwards.
    if (length > kMaxFrameBytes) {
        reader.broken = true;
        return false;
    }
    // Here left is at least 4, so left - 4 cannot wrap. With left 10 and length 8, the payload is
    // still short and the frame waits for more bytes.
    if (left - 4 < length) return false;
    payload.assign(reader.buffer, reader.read + 4, length);
    reader.read += 4 + length;
    // Handing out the last held byte empties the buffer, so feedFrames has nothing to compact.
    if (reader.read == reader.buffer.size()) {
        reader.buffer.clear();
        reader.read = 0;
    }
    return true;
}

std::size_t bufferedBytes(const FrameReader& reader) { return reader.buffer.size() - reader.read; }

std::uint8_t readU8(FieldReader& r) {
    if (!take(r, 1)) return 0;
    return static_cast<std::uint8_t>(r.data[r.pos++]);
}

std::uint32_t readU32(FieldReader& r) {
    if (!take(r, 4)) return 0;
    std::uint32_t v = bigEndian32(r.data.data() + r.pos);
    r.pos += 4;
    return v;
}

float readF32(FieldReader& r) {
    if (!take(r, 4)) return 0.f;
    float v = 0.f;
    std::memcpy(&v, r.data.data() + r.pos, 4);
    r.pos += 4;
    // The four bytes are consumed before the check, but the failed ok stops every later read
    // anyway.
    if (!std::isfinite(v)) {
        r.ok = false;
        return 0.f;
    }
    return v;
}

bool readBool(FieldReader& r) { return readU8(r) != 0; }

std::string readString(FieldReader& r) {
    std::uint32_t length = readU32(r);
    // The length is bounded before take, so a declared 4 GiB string fails without touching the
    // data.
    if (!r.ok || length > kMaxFieldString || !take(r, length)) {
        r.ok = false;
        return {};
    }
    std::string s(r.data.substr(r.pos, length));
    r.pos += length;
    return s;
}

void writeU8(FieldWriter& w, std::uint8_t v) { w.bytes.push_back(char(v)); }
void writeU32(FieldWriter& w, std::uint32_t v) { appendBigEndian32(w.bytes, v); }
void writeF32(FieldWriter& w, float v) {
    char b[4];
    std::memcpy(b, &v, 4);
    w.bytes.append(b, 4);
}
void writeBool(FieldWriter& w, bool v) { writeU8(w, v ? 1 : 0); }
void writeString(FieldWriter& w, const std::string& v) {
    writeU32(w, std::uint32_t(v.size()));
    w.bytes += v;
}

std::string framePayload(const std::string& payload) {
    std::string frame;
    frame.reserve(4 + payload.size());
    appendBigEndian32(frame, std::uint32_t(payload.size()));
    frame += payload;
    return frame;
}
