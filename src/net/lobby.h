#pragma once
#include <SFML/Network/TcpListener.hpp>
#include <SFML/Network/TcpSocket.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/discovery.h"
#include "net/jobs.h"
#include "net/endpoints.h"
#include "net/wire.h"

// A lobby is a star: one game hosts, up to five others connect to it over
// TCP and the host relays everything between them. Every game owns one
// Lobby for the whole run (idle, hosting or joined); `tickLobby` moves its
// messages once a frame and hands the game what happened as events.

struct LobbyPlayer {
    int id = 0;  // the host is 0; a client gets the lowest id that has been free for a while
    std::string name;
    int table = 0;  // the character: its world (0 or 1) ...
    int index = 0;  // ... and its place in that world's list
    int place = 0;  // finish place, 0 = not finished
    float finishTime = 0.f;
    // From the last position message.
    std::uint8_t flags = 1;
    int zone = 0;
    int round = 1;
    float angle = 0.f;
    sf::Vector2f shown;   // drawn here, sliding toward the target
    sf::Vector2f target;
    float age = 99.f;  // since the last position; the first one places the player at once
    // Hosting: still in the running race. A player who goes back to the
    // lobby page mid-race says so with a position off the course (flag bit
    // 0 clear), and the race then ends without waiting for them.
    bool racing = true;
};

// One TCP connection: every accepted client on the host, the one
// connection to the host on a client.
struct Peer {
    std::unique_ptr<sf::TcpSocket> socket;
    std::deque<std::string> queue;  // whole frames to send, oldest first
    std::size_t headSent = 0;       // bytes of the first frame already sent
    FrameReader incoming;
    int playerId = -1;  // -1 until welcomed
    float idle = 0.f;   // since anything was received
    float age = 0.f;    // since the connection was made
    std::uint32_t address = 0;  // where it comes from (hosting), to share out the hello waiting room
    bool dead = false;
};

enum class LobbyMode { None, Hosting, Client };
enum class RoundMode { Race = 0, Together = 1 };

struct LobbyRoundSettings {
    int world = 0;
    int zone = 0;
    int act = 1;  // 1 Act 1, 2 Mini Boss, 3 Boss
    RoundMode mode = RoundMode::Race;
};

enum class LobbyEventKind { Joined, RoundStart, AllZonesCleared, Left, Notice };

struct LobbyEvent {
    LobbyEventKind kind = LobbyEventKind::Notice;
    std::string text;
    LobbyRoundSettings round;  // for a round start
};

constexpr std::size_t kPeerQueueLimit = 400;
constexpr float kLobbyTimeout = 15.f;
constexpr float kHelloTimeout = 5.f;
constexpr std::size_t kMaxUnwelcomed = 16;
// Connections from one address that may wait for their hello at once: a
// machine opening silent connections cannot crowd out anyone else, while a
// whole household behind one router address can still join in one moment.
constexpr std::size_t kMaxUnwelcomedPerAddress = 5;
// A departed player's id is given out again only after this long, so a late
// position of theirs is never taken for a newcomer's.
constexpr float kIdRestSeconds = 10.f;
// Ids go out as one byte; 0 is the host's.
constexpr int kLargestPlayerId = 255;
constexpr float kStateInterval = 2.f;
constexpr float kKeepAliveInterval = 2.f;
constexpr float kBeaconInterval = 1.f;
constexpr std::size_t kNoticeLimit = 80;

struct Lobby {
    LobbyMode mode = LobbyMode::None;
    bool global = false;
    std::string inviteCode, statusText, lastFailure;
    std::vector<LobbyPlayer> players;
    int ownId = 0;
    bool joined = false;  // a client that has been welcomed
    LobbyRoundSettings round;
    bool roundRunning = false;
    int finishers = 0;
    float hostClock = 0.f;                // seconds since hosting began
    std::map<int, float> restingIds;      // ids freed lately -> when they were freed

    std::unique_ptr<sf::TcpListener> listener;  // hosting
    std::uint16_t port = 0;                     // the port hosted on, or joined
    std::vector<Peer> clients;                  // hosting
    std::unique_ptr<Peer> host;                 // a client's connection
    Discovery discovery;
    NetEndpoints endpoints = endpointsFromEnvironment();
    std::shared_ptr<mp::Job> job;     // a background connect under way
    std::uint32_t joinAddress = 0;    // the host joined
    std::uint32_t localAddress = 0;   // this machine's, when hosting

    std::string ownName = "Player";
    int ownTable = 0, ownIndex = 0;
    float stateTimer = 0.f, beaconTimer = 0.f, keepAliveTimer = 0.f;
    std::vector<LobbyEvent> events;  // pending, in order of occurrence
};

// Once a frame, whatever the screen: LAN listings, the host or client tick,
// position smoothing. Returns the events since the last tick.
std::vector<LobbyEvent> tickLobby(Lobby& lobby, float dt);

// Opens a hosted lobby listening on `port` (all local addresses); false
// when the port cannot be had. The host is the first player.
bool startHosting(Lobby& lobby, std::uint16_t port, bool global);
// Takes a connection made to a host and says hello on it.
void startClient(Lobby& lobby, std::unique_ptr<sf::TcpSocket> connected, std::uint32_t address,
                 std::uint16_t port, bool global);
// The same for a lobby already set up as a client (the join job's connection).
void adoptHostConnection(Lobby& lobby, std::unique_ptr<sf::TcpSocket> connected);

void setCharacter(Lobby& lobby, int table, int index);
void setRoundSettings(Lobby& lobby, const LobbyRoundSettings& settings);
void startLobbyRound(Lobby& lobby);
void sendPosition(Lobby& lobby, sf::Vector2f at, float angle, std::uint8_t flags, int zone, int round);
// A position with no flags: this player has left the course for the lobby page.
constexpr std::uint8_t kOffTheCourse = 0;
void reportFinish(Lobby& lobby, float time);

bool isActive(const Lobby& lobby);
bool isHost(const Lobby& lobby);
bool isInLobby(const Lobby& lobby);

// Closes everything and forgets the lobby (round settings are kept for the
// next one); leaveWith also reports the reason as a left event and as the
// last failure.
void leave(Lobby& lobby);
void leaveWith(Lobby& lobby, const std::string& reason);

const LobbyPlayer* findPlayer(const Lobby& lobby, int id);
// "1st", "2nd", "3rd", "4th" ...
std::string placeText(int place);
