#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "net/wire.h"

// The eleven lobby messages, declared once: each has its type, its
// direction and its fields in order. `fields` is used both to write a
// message and to read it, so the two can never disagree.

enum class MessageType : std::uint8_t {
    Hello = 1,
    Welcome,
    Refusal,
    LobbyState,
    Character,
    RoundStart,
    Position,
    Finished,
    KeepAlive,
    Notice,
    AllZonesCleared,
};

enum class Direction { ToHost, ToClients };

constexpr std::uint32_t kProtocolVersion = 1;
constexpr int kLobbySize = 6;

// Reading or writing the same list of fields.
struct ReadFields {
    FieldReader& r;
    void u8(std::uint8_t& v) { v = readU8(r); }
    void u32(std::uint32_t& v) { v = readU32(r); }
    void f32(float& v) { v = readF32(r); }
    void flag(bool& v) { v = readBool(r); }
    void text(std::string& v) { v = readString(r); }
    template <typename T>
    void list(std::vector<T>& items) {
        std::uint8_t count = readU8(r);
        if (count > kLobbySize) r.ok = false;
        if (!r.ok) return;
        items.resize(count);
        for (T& item : items) item.fields(*this);
    }
};

struct WriteFields {
    FieldWriter& w;
    void u8(std::uint8_t& v) { writeU8(w, v); }
    void u32(std::uint32_t& v) { writeU32(w, v); }
    void f32(float& v) { writeF32(w, v); }
    void flag(bool& v) { writeBool(w, v); }
    void text(std::string& v) { writeString(w, v); }
    template <typename T>
    void list(std::vector<T>& items) {
        std::uint8_t count = std::uint8_t(items.size() > kLobbySize ? kLobbySize : items.size());
        writeU8(w, count);
        for (std::uint8_t i = 0; i < count; ++i) items[i].fields(*this);
    }
};

// One player as the lobby state lists it.
struct PlayerEntry {
    std::uint8_t id = 0;
    std::string name;
    std::uint8_t table = 0, index = 0, place = 0;
    float time = 0.f;
    template <typename IO> void fields(IO& io) { io.u8(id), io.text(name), io.u8(table), io.u8(index), io.u8(place), io.f32(time); }
};

// The round a start or a lobby state describes.
struct RoundFields {
    std::uint8_t world = 0, zone = 0, act = 1, mode = 0;
    template <typename IO> void fields(IO& io) { io.u8(world), io.u8(zone), io.u8(act), io.u8(mode); }
};

// Where a player is, as a position message carries it.
struct PositionFields {
    float x = 0.f, y = 0.f, angle = 0.f;
    std::uint8_t flags = 1, zone = 0, round = 1;
    template <typename IO> void fields(IO& io) { io.f32(x), io.f32(y), io.f32(angle), io.u8(flags), io.u8(zone), io.u8(round); }
};

#define ZELK_MESSAGE(kind, direction) \
    static constexpr MessageType kType = MessageType::kind; \
    static constexpr Direction kDirection = Direction::direction;

struct HelloMessage {
    ZELK_MESSAGE(Hello, ToHost)
    std::uint32_t version = kProtocolVersion;
    std::string name;
    std::uint8_t table = 0, index = 0;
    template <typename IO> void fields(IO& io) { io.u32(version), io.text(name), io.u8(table), io.u8(index); }
};
struct WelcomeMessage {
    ZELK_MESSAGE(Welcome, ToClients)
    std::uint8_t id = 0;
    template <typename IO> void fields(IO& io) { io.u8(id); }
};
struct RefusalMessage {
    ZELK_MESSAGE(Refusal, ToClients)
    std::string reason;
    template <typename IO> void fields(IO& io) { io.text(reason); }
};
struct LobbyStateMessage {
    ZELK_MESSAGE(LobbyState, ToClients)
    RoundFields round;
    bool running = false;
    std::vector<PlayerEntry> players;
    template <typename IO> void fields(IO& io) { round.fields(io), io.flag(running), io.list(players); }
};
struct CharacterMessage {
    ZELK_MESSAGE(Character, ToHost)
    std::uint8_t table = 0, index = 0;
    template <typename IO> void fields(IO& io) { io.u8(table), io.u8(index); }
};
struct RoundStartMessage {
    ZELK_MESSAGE(RoundStart, ToClients)
    RoundFields round;
    template <typename IO> void fields(IO& io) { round.fields(io); }
};
struct PositionToHostMessage {  // a client's own position
    ZELK_MESSAGE(Position, ToHost)
    PositionFields at;
    template <typename IO> void fields(IO& io) { at.fields(io); }
};
struct PositionFromHostMessage {  // a player's position, relayed or the host's own
    ZELK_MESSAGE(Position, ToClients)
    std::uint8_t id = 0;
    PositionFields at;
    template <typename IO> void fields(IO& io) { io.u8(id), at.fields(io); }
};
struct FinishedMessage {
    ZELK_MESSAGE(Finished, ToHost)
    float time = 0.f;
    template <typename IO> void fields(IO& io) { io.f32(time); }
};
struct KeepAliveMessage {
    ZELK_MESSAGE(KeepAlive, ToHost)
    template <typename IO> void fields(IO&) {}
};
struct NoticeMessage {
    ZELK_MESSAGE(Notice, ToClients)
    std::string text;
    template <typename IO> void fields(IO& io) { io.text(text); }
};
struct AllZonesClearedMessage {
    ZELK_MESSAGE(AllZonesCleared, ToClients)
    template <typename IO> void fields(IO&) {}
};

#undef ZELK_MESSAGE

// The whole frame of a message: length, type, fields.
template <typename M>
std::string encodeMessage(M message) {
    FieldWriter w;
    writeU8(w, std::uint8_t(M::kType));
    WriteFields io{w};
    message.fields(io);
    return framePayload(w.bytes);
}

// Reads a message's fields from a payload whose type byte was read already;
// false when a field is missing, too long or not a number.
template <typename M>
bool decodeMessage(FieldReader& r, M& message) {
    ReadFields io{r};
    message.fields(io);
    return r.ok;
}
