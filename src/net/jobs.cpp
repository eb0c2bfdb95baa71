/*
 * Runs the background work behind hosting and joining a lobby and hands its results to the game
 * loop. Each worker is a detached thread sharing an mp::Job with the lobby, and results pass only
 * under the job's mutex once `done` is set. hostLobby starts the router job for a Global lobby,
 * and joinLobby starts a connect. pollJob copies results out: an invite code and status text for a
 * host, or the connection or a leave message for a client. releaseJob either cancels an unfinished
 * job or removes a finished job's port mapping, so a router port opened by the worker is closed
 * exactly once.
 */
#include "net/jobs.h"

#include <SFML/Network/IpAddress.hpp>
#include <thread>

#include "app/player_name.h"
#include "net/invite.h"
#include "net/lobby.h"
#include "net/socket_wait.h"

namespace {

void rememberPlayer(Lobby& lobby, const std::string& name, int table, int index) {
    lobby.ownName = sanitizePlayerName(name);
    // Any non-zero table becomes 1.
    lobby.ownTable = table != 0 ? 1 : 0;
    lobby.ownIndex = index;
}

std::uint32_t localAddress() {
    sf::IpAddress local = sf::IpAddress::getLocalAddress();
    // When no local address is found the loopback address is used, so an invite code can still be
    // made.
    return local == sf::IpAddress::None ? sf::IpAddress::LocalHost.toInteger() : local.toInteger();
}

bool inRange(std::uint32_t address, std::uint32_t network, int bits) {
    std::uint32_t mask = bits == 0 ? 0 : ~std::uint32_t(0) << (32 - bits);
    return (address & mask) == (network & mask);
}

// What the router job found, kept on its thread until it is handed over.
struct RouterAnswers {
    std::optional<std::uint32_t> publicAddress;
    std::optional<Gateway> gateway;
    bool portMapped = false;
    std::optional<std::uint32_t> external;
    std::string upstream;
};

// Hands the answers to the lobby; false when the lobby was left meanwhile.
// Under the job's lock, so that either this worker or the leaving closes a
// port the router opened, never both and never neither.
bool handOver(mp::Job& job, const RouterAnswers& a) {
    std::lock_guard<std::mutex> lock(job.mutex);
    // A cancelled job takes no answers, and the caller then removes the port mapping itself.
    if (job.cancelled) return false;
    job.publicAddressKnown = a.publicAddress.has_value();
    job.publicAddress = a.publicAddress.value_or(0);
    job.routerExternalKnown = a.external.has_value();
    job.routerExternalAddress = a.external.value_or(0);
    job.upstreamBox = a.upstream;
    job.gatewayKnown = a.gateway.has_value();
    job.gateway = a.gateway.value_or(Gateway{});
    job.portMapped = a.portMapped;
    job.done = true;
    return true;
}

// The router job, on its own thread: the public address, the home router's
// forwarding and outside address, and a second box in front of it. Leaving
// the lobby cuts it short.
void askTheInternet(std::shared_ptr<mp::Job> job, NetEndpoints endpoints, std::uint16_t port, std::string local) {
    // Each step runs only while the flag is unset. A skipped step leaves its answer empty, and it
    // is handed over as unknown.
    const CancelFlag* stop = &job->cancelled;
    RouterAnswers a;
    a.publicAddress = fetchPublicAddress(endpoints, stop);
    if (!*stop) a.gateway = discoverGateway(endpoints, stop);
    if (a.gateway && !*stop) a.portMapped = addPortMapping(*a.gateway, port, local, stop);
    if (a.gateway && !*stop) a.external = getExternalAddress(*a.gateway, stop);
    // The outside address the router reports is 0 or private only when another box translates in
    // front of it. Only then is that box searched for.
    if (a.external && (*a.external == 0 || isPrivateAddress(*a.external)) && !*stop)
        if (auto box = probeUpstream(endpoints, a.gateway->controlHost, stop)) a.upstream = box->controlHost;
    if (!handOver(*job, a) && a.portMapped) deletePortMapping(*a.gateway, port);
}

void startRouterJob(Lobby& lobby) {
    auto job = std::make_shared<mp::Job>();
    lobby.job = job;
    // The thread gets its own copies of the endpoints, the port and the local address, so it never
    // touches the lobby.
    std::thread(askTheInternet, job, lobby.endpoints, lobby.port, formatDottedAddress(lobby.localAddress)).detach();
}

// The hosting side of the poll: the code and the words for the network.
void takeRouterFindings(Lobby& lobby) {
    RouterFindings f;
    {
        std::lock_guard<std::mutex> lock(lobby.job->mutex);
        // Nothing is taken before the worker is done. The job stays on the lobby so releaseJob can
        // still undo the port mapping.
        if (!lobby.job->done) return;
        mp::Job& j = *lobby.job;
        f = {j.publicAddress, j.publicAddressKnown, j.routerExternalAddress, j.routerExternalKnown, j.upstreamBox,
             j.portMapped};
    }
    int index = lobbyPortIndex(lobby.endpoints, lobby.port);
    // Without a public address the code falls back to a Local one, and the lobby is marked local.
    if (!f.publicAddressKnown) {
        lobby.inviteCode = encodeInvite(lobby.localAddress, index, false);
        lobby.global = false;
    } else {
        lobby.inviteCode = encodeInvite(f.publicAddress, index, true);
    }
    lobby.statusText = networkSituationText(f, lobby.port, lobby.localAddress);
}

// The joining side of the poll: the connection, or the words for none.
void takeConnection(Lobby& lobby) {
    std::unique_ptr<sf::TcpSocket> socket;
    bool connected = false;
    {
        std::lock_guard<std::mutex> lock(lobby.job->mutex);
        if (!lobby.job->done) return;
        // The worker stores the socket even when connecting failed, so both are checked.
        socket = std::move(lobby.job->socket);
        connected = lobby.job->connected;
    }
    // The job is dropped after one take, so pollJob never takes it twice.
    lobby.job.reset();
    if (connected && socket) {
        adoptHostConnection(lobby, std::move(socket));
        lobby.statusText = "Saying hello to the host...";
        return;
    }
    leaveWith(lobby, lobby.global ? "Couldn't reach that lobby. Check the code - and the host's router has to let "
                                    "the game in (it says on their lobby screen)."
                                  : "Couldn't reach that lobby. Check the code, and that you're both on the same Wi-Fi.");
}

}  // namespace

bool isPrivateAddress(std::uint32_t a) {
    return inRange(a, 0x0A000000, 8) || inRange(a, 0x7F000000, 8) || inRange(a, 0xAC100000, 12) ||
           inRange(a, 0xC0A80000, 16) || inRange(a, 0x64400000, 10) || inRange(a, 0xA9FE0000, 16);
}

std::string networkSituationText(const RouterFindings& f, std::uint16_t port, std::uint32_t local) {
    if (!f.publicAddressKnown) return "Couldn't reach the internet, so this is a Local code (same Wi-Fi only).";
    std::string P = std::to_string(port);
    // When the router gave no outside address, the address the web service saw stands in.
    std::uint32_t wan = f.routerExternalKnown ? f.routerExternalAddress : f.publicAddress;
    bool shared = inRange(wan, 0x64400000, 10) || (wan != 0 && !isPrivateAddress(wan) && wan != f.publicAddress);
    bool twoRouters = !f.upstreamBox.empty() ||
                      (f.routerExternalKnown && (f.routerExternalAddress == 0 || isPrivateAddress(f.routerExternalAddress)));
    // The texts are tried in order: shared address, then one router with the port open, then one
    // router without it, then two routers.
    if (shared)
        return "Your internet provider shares one address between homes (CGNAT), so friends probably can't reach "
               "you. Let a friend host, or play Local over a VPN like Radmin VPN or ZeroTier.";
    if (!twoRouters && f.portMapped)
        return "Your router opened port " + P + " for the game - friends anywhere can join! (To test it yourself, "
               "join from a different internet connection, like a phone on mobile data.)";
    if (!twoRouters)
        return "Your router didn't open the port by itself. If friends can't join, forward TCP port " + P +
               " to this device (" + formatDottedAddress(local) + ") in your router's settings.";
    const std::string& B = f.upstreamBox;
    return "Your internet goes through two routers. " +
           (f.portMapped ? "Your Wi-Fi router opened port " + P + ", but the" : std::string("The")) +
           " box in front of it" + (B.empty() ? "" : " (" + B + ")") + " blocks friends. In that box's settings" +
           (B.empty() ? "" : " (open http://" + B + " in a browser)") +
           ", put your Wi-Fi router in the DMZ, or forward TCP port " + P + " to it. Then this code works.";
}

bool hostLobby(Lobby& lobby, bool global, const std::string& name, int table, int index) {
    leave(lobby);
    lobby.lastFailure.clear();
    rememberPlayer(lobby, name, table, index);
    // Tries base to base+3 and keeps the first port startHosting accepts. A Global lobby's invite
    // code stays empty until its router findings come, and pollJob relies on that.
    for (int i = 0; i < kLobbyPortCount; ++i) {
        auto port = std::uint16_t(lobby.endpoints.lobbyBasePort + i);
        if (!startHosting(lobby, port, global)) continue;
        lobby.localAddress = localAddress();
        if (global) {
            lobby.statusText = "Getting your internet address and asking your router to let friends in...";
            startRouterJob(lobby);
        } else {
            lobby.inviteCode = encodeInvite(lobby.localAddress, i, false);
            lobby.statusText = "Anyone on the same Wi-Fi can join with this code, or find the lobby in their list.";
        }
        return true;
    }
    // Reached only when all four ports were refused.
    lobby.lastFailure = "Couldn't start a lobby: the game's network ports are busy.";
    return false;
}

bool joinLobby(Lobby& lobby, std::uint32_t address, std::uint16_t port, bool global, const std::string& name,
               int table, int index) {
    leave(lobby);
    lobby.lastFailure.clear();
    rememberPlayer(lobby, name, table, index);
    lobby.mode = LobbyMode::Client;
    lobby.global = global;
    lobby.port = port;
    lobby.joinAddress = address;
    // The joiner shows the same code the host shares, rebuilt from the address and port index.
    lobby.inviteCode = encodeInvite(address, lobbyPortIndex(lobby.endpoints, port), global);
    lobby.statusText = "Connecting...";
    auto job = std::make_shared<mp::Job>();
    lobby.job = job;
    std::thread([job, address, port] {
        auto socket = std::make_unique<PolledSocket>();
        // The leave cancels the connect through the job's flag, and kJoinTime bounds it otherwise.
        bool ok = connectWithin(*socket, address, port, deadlineIn(kJoinTime), &job->cancelled);
        std::lock_guard<std::mutex> lock(job->mutex);
        job->socket = std::move(socket);
        job->connected = ok;
        job->done = true;
    }).detach();
    return true;
}

void pollJob(Lobby& lobby) {
    if (!lobby.job) return;
    // A client takes its connection until it has a host. A host takes router findings until its
    // code is set.
    if (lobby.mode == LobbyMode::Client && !lobby.host)
        takeConnection(lobby);
    else if (lobby.mode == LobbyMode::Hosting && lobby.inviteCode.empty())
        takeRouterFindings(lobby);
}

void releaseJob(Lobby& lobby) {
    if (!lobby.job) return;
    // The lobby lets go of the job first, so a later poll finds none.
    std::shared_ptr<mp::Job> job = std::move(lobby.job);
    bool unmap = false;
    {
        std::lock_guard<std::mutex> lock(job->mutex);
        unmap = job->done && job->gatewayKnown && job->portMapped;
        // An unfinished worker then sees the flag in handOver and removes any mapping it made
        // itself.
        if (!job->done) job->cancelled = true;
    }
    // The worker holds the job until the router has answered, so a program
    // can wait for it.
    if (unmap) std::thread([job, port = lobby.port] { deletePortMapping(job->gateway, port); }).detach();
}

// Any copy besides the caller's means a worker or an unmapping thread still holds the job.
bool jobWorkersRunning(const std::shared_ptr<mp::Job>& job) { return job && job.use_count() > 1; }
