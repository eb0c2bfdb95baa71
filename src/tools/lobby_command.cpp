// zelktool lobby host [--port P] [--mode race|together] [--start-after N] [--start-with P] [--finish-after T] [--seconds S]
// zelktool lobby host --global [--seconds S]
// zelktool lobby join A.B.C.D PORT NAME [--finish-after T] [--seconds S]
// zelktool lobby browse [--seconds S]
// The lobby without a window, at 60 ticks a second, printing one line per
// lobby event and per change of the player list. A host starts a round N
// seconds after launch, or once P players (the host too) are in; a joined
// player walks along a line, sending its position 20 times a second, and
// reports its finish T seconds after each round start (a host given
// --finish-after reports its own finish the same way). A Global host asks the internet and the router as the game
// does, prints the invite code and the words for what the network allows,
// and ends. Every run ends by itself after S seconds (10 by default, 40 for
// a Global host). Ports, beacon addresses, the router's search address and
// the public-address service come from ZELKLAND_ENDPOINTS like the game's.
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "net/jobs.h"
#include "net/lobby.h"
#include "net/messages.h"
#include "tools/args.h"
#include "tools/commands.h"

namespace {

constexpr const char* kUsage =
    "usage: zelktool lobby host [--port P] [--mode race|together] [--start-after N] [--start-with P]\n"
    "                           [--finish-after T] [--seconds S]\n"
    "       zelktool lobby host --global [--seconds S]\n"
    "       zelktool lobby join A.B.C.D PORT NAME [--finish-after T] [--seconds S]\n"
    "       zelktool lobby browse [--seconds S]\n";
constexpr float kTick = 1.f / 60.f;
// Enough for a Global host's router job with one router answering, even
// when each of its steps takes all of its time (about 30 s).
constexpr float kGlobalSeconds = 40.f;
// A router that opened a port gets one control request's time to close it
// before the process ends.
const sf::Time kSettleTime = sf::seconds(5);

struct LobbyArgs {
    std::string what;
    int port = -1;
    RoundMode mode = RoundMode::Race;
    float startAfter = -1.f, finishAfter = -1.f, seconds = -1.f;
    int startWith = 0;  // players in the lobby, the host too, that start the round
    bool global = false;
    std::uint32_t address = 0;
    std::string name;
};

bool parseOption(const std::string& key, const std::string& val, LobbyArgs& a) {
    if (key == "--port") return parseIntArg(val, 1, 65535, a.port);
    if (key == "--start-after") return parseFloatArg(val, a.startAfter) && a.startAfter >= 0.f;
    if (key == "--start-with") return parseIntArg(val, 1, kLobbySize, a.startWith);
    if (key == "--finish-after") return parseFloatArg(val, a.finishAfter) && a.finishAfter >= 0.f;
    if (key == "--seconds") return parseFloatArg(val, a.seconds) && a.seconds > 0.f && a.seconds <= 3600.f;
    if (key == "--mode") {
        a.mode = val == "together" ? RoundMode::Together : RoundMode::Race;
        return val == "race" || val == "together";
    }
    return false;
}

std::optional<LobbyArgs> parseArgs(const std::vector<std::string>& args) {
    if (args.empty()) return std::nullopt;
    LobbyArgs a;
    a.what = args[0];
    std::size_t i = 1;
    if (a.what == "join") {
        int port = 0;
        if (args.size() < 4 || !parseDottedAddress(args[1], a.address) || !parseIntArg(args[2], 1, 65535, port))
            return std::nullopt;
        a.port = port;
        a.name = args[3];
        i = 4;
    } else if (a.what != "host" && a.what != "browse") {
        return std::nullopt;
    }
    while (i < args.size()) {
        if (a.what == "host" && args[i] == "--global") {
            a.global = true;
            i += 1;
            continue;
        }
        if (i + 1 >= args.size() || !parseOption(args[i], args[i + 1], a)) return std::nullopt;
        i += 2;
    }
    // A Global lobby takes one of the game's own ports, as the game does.
    if (a.global && a.port > 0) return std::nullopt;
    if (a.seconds < 0.f) a.seconds = a.global ? kGlobalSeconds : 10.f;
    return a;
}

void printEvent(const LobbyEvent& e) {
    static const char* const modes[] = {"race", "together"};
    switch (e.kind) {
        case LobbyEventKind::Joined: std::cout << "joined" << std::endl; break;
        case LobbyEventKind::RoundStart:
            std::cout << "round start world " << e.round.world << " zone " << e.round.zone << " act " << e.round.act
                      << " " << modes[int(e.round.mode)] << std::endl;
            break;
        case LobbyEventKind::AllZonesCleared: std::cout << "all zones cleared" << std::endl; break;
        case LobbyEventKind::Left: std::cout << "left: " << e.text << std::endl; break;
        case LobbyEventKind::Notice: std::cout << e.text << std::endl; break;
    }
}

std::string playerLine(const Lobby& lobby) {
    std::string line = "players:";
    for (const LobbyPlayer& p : lobby.players) {
        line += " " + p.name;
        if (p.place > 0) line += " (" + placeText(p.place) + ")";
    }
    return line;
}

std::string listingsLine(const Lobby& lobby) {
    std::string line;
    for (const LobbyListing& l : lobby.discovery.listings)
        line += l.hostName + "'s lobby (" + l.playersText + ") at " + formatDottedAddress(l.address) + ":" +
                std::to_string(l.port) + "\n";
    return line;
}

// Opens what the command asks for; false (with a message) when it cannot.
bool open(Lobby& lobby, const LobbyArgs& a) {
    lobby.ownName = a.what == "join" ? a.name : "Host";
    if (a.what == "join") return joinLobby(lobby, a.address, std::uint16_t(a.port), false, a.name, 0, 0);
    if (a.what == "browse") {
        setBrowsing(lobby.discovery, true, lobby.endpoints);
        return true;
    }
    bool hosting =
        a.port > 0 ? startHosting(lobby, std::uint16_t(a.port), false) : hostLobby(lobby, a.global, "Host", 0, 0);
    if (!hosting) {
        std::cerr << "zelktool lobby: cannot host: " << (lobby.lastFailure.empty() ? "port busy" : lobby.lastFailure)
                  << "\n";
        return false;
    }
    setRoundSettings(lobby, {0, 0, 1, a.mode});
    if (a.global)
        std::cout << "hosting on port " << lobby.port << " (Global)\n" << lobby.statusText << std::endl;
    else
        std::cout << "hosting on port " << lobby.port << " code " << lobby.inviteCode << std::endl;
    return true;
}

// What a run remembers between ticks.
struct RunState {
    float t = 0.f, sendTimer = 0.f, finishAt = -1.f;
    bool started = false;
    std::string lastPlayers, lastListings;
};

// Prints the events and whatever changed in the player list and the listings.
void report(Lobby& lobby, const LobbyArgs& a, RunState& run) {
    for (const LobbyEvent& e : tickLobby(lobby, kTick)) {
        printEvent(e);
        if (e.kind == LobbyEventKind::RoundStart && a.finishAfter >= 0.f) run.finishAt = run.t + a.finishAfter;
    }
    std::string players = playerLine(lobby);
    if (isInLobby(lobby) && players != run.lastPlayers) std::cout << (run.lastPlayers = players) << std::endl;
    std::string listings = listingsLine(lobby);
    if (listings != run.lastListings) std::cout << (run.lastListings = listings) << std::flush;
}

// What a host or a joined player does on its own: start, walk, finish.
void act(Lobby& lobby, const LobbyArgs& a, RunState& run) {
    bool timeToStart = (a.startAfter >= 0.f && run.t >= a.startAfter) ||
                       (a.startWith > 0 && int(lobby.players.size()) >= a.startWith);
    if (a.what == "host" && !run.started && timeToStart) {
        startLobbyRound(lobby);
        run.started = true;
    }
    if (a.what == "join" && isInLobby(lobby) && (run.sendTimer += kTick) >= 0.05f) {
        run.sendTimer = 0.f;
        sendPosition(lobby, {100.f + 50.f * run.t, 400.f}, 0.f, 1, lobby.round.zone, lobby.round.act);
    }
    if (run.finishAt >= 0.f && run.t >= run.finishAt) {
        reportFinish(lobby, a.finishAfter);
        run.finishAt = -1.f;
    }
}

// A Global host's code and words, once the router job is done; true then.
bool reportedGlobalCode(const Lobby& lobby) {
    if (lobby.inviteCode.empty()) return false;
    std::cout << "code " << lobby.inviteCode << "\n" << lobby.statusText << std::endl;
    return true;
}

// Leaves, and waits for the workers of the lobby's job to end: a port the
// router opened is closed again before the process goes.
void leaveAndSettle(Lobby& lobby) {
    std::shared_ptr<mp::Job> job = lobby.job;
    leave(lobby);
    sf::Clock clock;
    while (jobWorkersRunning(job) && clock.getElapsedTime() < kSettleTime) sf::sleep(sf::milliseconds(10));
}

int run(const LobbyArgs& a) {
    Lobby lobby;
    if (!open(lobby, a)) return 1;
    RunState run;
    sf::Clock clock;
    bool finished = false;
    while (run.t < a.seconds && !finished) {
        act(lobby, a, run);
        report(lobby, a, run);
        if (a.what == "join" && !isActive(lobby)) return 1;
        finished = a.global && reportedGlobalCode(lobby);
        run.t += kTick;
        sf::Time wait = sf::seconds(run.t) - clock.getElapsedTime();
        if (wait > sf::Time::Zero && !finished) sf::sleep(wait);
    }
    if (a.global && !finished)
        std::cout << "no code: stopped asking the internet and the router after " << a.seconds << " s"
                  << std::endl;
    leaveAndSettle(lobby);
    return 0;
}

int runLobby(const std::vector<std::string>& args) {
    auto a = parseArgs(args);
    if (!a) {
        std::cerr << kUsage;
        return 2;
    }
    return run(*a);
}

ToolRegistrar reg{{"lobby",
                   "lobby host|join|browse ...   run a lobby without a window and print what happens",
                   &runLobby}};

}  // namespace
