// The wire format: frames cut from any split of the stream, bounds on
// frames and fields, a reader that stays failed, and every message read
// back as written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "net/messages.h"

namespace {

TEST(Wire, FramesComeOutWholeHoweverTheBytesArrive) {
    std::string stream;
    // Fifty notices with strings of 0 to 980 bytes, each filled with one letter from a cycling
    // alphabet, so a frame boundary in the wrong place would show as a wrong length or letter.
    for (int i = 0; i < 50; ++i) stream += encodeMessage(NoticeMessage{std::string(std::size_t(i * 20), 'a' + i % 26)});
    // Feeding in chunks of 1, 3 and 4096 bytes, or the whole stream at once, must give the same
    // fifty frames. Partial length prefixes and partial payloads must be held until complete.
    for (std::size_t step : {std::size_t(1), std::size_t(3), std::size_t(4096), stream.size()}) {
        FrameReader reader;
        std::vector<std::string> frames;
        std::string payload;
        for (std::size_t at = 0; at < stream.size(); at += step) {
            feedFrames(reader, stream.data() + at, std::min(step, stream.size() - at));
            while (nextFrame(reader, payload)) frames.push_back(payload);
            // After draining, the buffer may hold at most one maximum frame with its 4-byte length
            // prefix plus the latest chunk.
            EXPECT_LE(bufferedBytes(reader), kMaxFrameBytes + 4 + step);
        }
        ASSERT_EQ(frames.size(), 50u) << step;
        // The last frame holds the type byte, then 49 × 20 = 980 copies of the letter for index 49
        // (49 mod 26 = 23).
        FieldReader r{frames[49]};
        EXPECT_EQ(MessageType(readU8(r)), MessageType::Notice);
        EXPECT_EQ(readString(r), std::string(49 * 20, 'a' + 49 % 26));
    }
}

TEST(Wire, AFrameOverSixtyFourKilobytesBreaksTheStream) {
    // A length prefix one past kMaxFrameBytes, or the largest u32, breaks the reader as soon as
    // the prefix is read, without waiting for a payload. A frame of exactly kMaxFrameBytes still
    // comes through.
    for (std::uint32_t length : {std::uint32_t(kMaxFrameBytes + 1), std::uint32_t(0xffffffff)}) {
        FrameReader reader;
        FieldWriter w;
        writeU32(w, length);
        feedFrames(reader, w.bytes.data(), w.bytes.size());
        std::string payload;
        EXPECT_FALSE(nextFrame(reader, payload));
        EXPECT_TRUE(reader.broken);
    }
    FrameReader fine;
    std::string frame = framePayload(std::string(kMaxFrameBytes, 'x'));
    feedFrames(fine, frame.data(), frame.size());
    std::string payload;
    EXPECT_TRUE(nextFrame(fine, payload));
}

TEST(Wire, AFailedReaderStaysFailedAndReadsNothingMore) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    FieldWriter longString;
    writeString(longString, std::string(kMaxFieldString + 1, 's'));
    FieldWriter nan, inf;
    writeF32(nan, std::numeric_limits<float>::quiet_NaN());
    writeF32(inf, std::numeric_limits<float>::infinity());
    // Cases: two bytes where four are needed, a string claiming nine bytes but holding three, a
    // string past kMaxFieldString, and NaN and infinity floats.
    const Case cases[] = {
        {"short u32", std::string("\x01\x02", 2)},
        {"string longer than it says", std::string("\x00\x00\x00\x09" "abc", 7)},
        {"string over the limit", longString.bytes},
        {"not a number", nan.bytes},
        {"infinity", inf.bytes},
    };
    for (const Case& c : cases) {
        FieldReader r{c.bytes};
        // Picks the read from the case: four-byte cases not starting with 's' are the float cases,
        // names starting "st" are the string cases, and the remaining short buffer is read as a
        // u32.
        if (c.bytes.size() == 4 && c.what[0] != 's')
            readF32(r);
        else if (c.what[0] == 's' && c.what[1] == 't')
            readString(r);
        else
            readU32(r);
        EXPECT_FALSE(r.ok) << c.what;
        // Readable bytes with the position reset must still give 0 and leave ok false, so a failed
        // reader cannot recover on later reads.
        std::string more("\x05\x06\x07\x08", 4);
        r.data = more;
        r.pos = 0;
        EXPECT_EQ(readU32(r), 0u) << c.what;  // never a value after a failure
        EXPECT_FALSE(r.ok);
    }
}

// Skips the 4-byte length prefix and checks the type byte before decoding. Requiring the read
// position to land at the payload's end catches fields written but not read, or read but not
// written.
template <typename M>
M roundTrip(const M& sent) {
    std::string frame = encodeMessage(sent);
    FieldReader r{std::string_view(frame).substr(4)};
    EXPECT_EQ(MessageType(readU8(r)), M::kType);
    M got;
    EXPECT_TRUE(decodeMessage(r, got));
    EXPECT_EQ(r.pos, frame.size() - 4);
    return got;
}

// Each message kind is encoded and decoded, and the decoded fields are checked against what was
// sent; keep-alive and all-zones-cleared only need to decode and consume their whole payload.
TEST(Wire, EveryMessageReadsBackAsWritten) {
    auto hello = roundTrip(HelloMessage{1, "Anna", 1, 3});
    EXPECT_EQ(hello.name, "Anna");
    EXPECT_EQ(hello.index, 3);
    LobbyStateMessage state;
    state.round = {1, 4, 3, 1};
    state.running = true;
    state.players = {{0, "Host", 0, 2, 1, 12.5f}, {4, "Bob", 1, 0, 0, 0.f}};
    auto s = roundTrip(state);
    EXPECT_EQ(s.round.zone, 4);
    EXPECT_TRUE(s.running);
    ASSERT_EQ(s.players.size(), 2u);
    EXPECT_EQ(s.players[1].name, "Bob");
    EXPECT_FLOAT_EQ(s.players[0].time, 12.5f);
    auto p = roundTrip(PositionFromHostMessage{5, {1.5f, -2.f, 3.f, 7, 2, 3}});
    EXPECT_EQ(p.id, 5);
    EXPECT_FLOAT_EQ(p.at.y, -2.f);
    EXPECT_EQ(p.at.round, 3);
    EXPECT_EQ(roundTrip(RefusalMessage{"That lobby is full."}).reason, "That lobby is full.");
    EXPECT_FLOAT_EQ(roundTrip(FinishedMessage{31.25f}).time, 31.25f);
    roundTrip(KeepAliveMessage{});
    roundTrip(AllZonesClearedMessage{});
    // The bytes a peer's network library would write for a hello.
    std::string frame = encodeMessage(HelloMessage{1, "Al", 0, 2});
    // Compared byte for byte with the length prefix included, so any change to the order or width
    // of the hello's fields breaks this line.
    EXPECT_EQ(frame, std::string("\x00\x00\x00\x0d\x01\x00\x00\x00\x01\x00\x00\x00\x02" "Al\x00\x02", 17));
}

TEST(Wire, ALobbyStateOfMoreThanSixPlayersIsMalformed) {
    FieldWriter w;
    writeU8(w, std::uint8_t(MessageType::LobbyState));
    // Four round bytes and a running flag, then a player count of seven; decoding this must fail.
    for (int i = 0; i < 4; ++i) writeU8(w, 0);
    writeBool(w, false);
    writeU8(w, 7);
    FieldReader r{w.bytes};
    readU8(r);
    LobbyStateMessage m;
    EXPECT_FALSE(decodeMessage(r, m));
}

}  // namespace
