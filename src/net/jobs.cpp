#include "net/jobs.h"

#include <SFML/Network/IpAddress.hpp>
#include <thread>

#include "app/player_name.h"
#include "net/invite.h"
#include "net/lobby.h"

namespace {

void rememberPlayer(Lobby& lobby, const std::string& name, int table, int index) {
    lobby.ownName = sanitizePlayerName(name);
    lobby.ownTable = table != 0 ? 1 : 0;
    lobby.ownIndex = index;
}

std::uint32_t localAddress() {
    sf::IpAddress local = sf::IpAddress::getLocalAddress();
    return local == sf::IpAddress::None ? sf::IpAddress::LocalHost.toInteger() : local.toInteger();
}

}  // namespace

bool hostLobby(Lobby& lobby, const std::string& name, int table, int index) {
    leave(lobby);
    lobby.lastFailure.clear();
    rememberPlayer(lobby, name, table, index);
    for (int i = 0; i < kLobbyPortCount; ++i) {
        auto port = std::uint16_t(lobby.endpoints.lobbyBasePort + i);
        if (!startHosting(lobby, port, false)) continue;
        lobby.inviteCode = encodeInvite(localAddress(), i, false);
        lobby.statusText = "Anyone on the same Wi-Fi can join with this code, or find the lobby in their list.";
        return true;
    }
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
    lobby.inviteCode = encodeInvite(address, lobbyPortIndex(lobby.endpoints, port), global);
    lobby.statusText = "Connecting...";
    auto job = std::make_shared<mp::Job>();
    lobby.job = job;
    std::thread([job, address, port] {
        auto socket = std::make_unique<sf::TcpSocket>();
        bool ok = socket->connect(sf::IpAddress(address), port, sf::seconds(kJoinTimeoutSeconds)) == sf::Socket::Done;
        std::lock_guard<std::mutex> lock(job->mutex);
        job->socket = std::move(socket);
        job->connected = ok;
        job->done = true;
    }).detach();
    return true;
}

void pollJob(Lobby& lobby) {
    if (lobby.mode != LobbyMode::Client || !lobby.job || lobby.host) return;
    std::unique_ptr<sf::TcpSocket> socket;
    bool connected = false;
    {
        std::lock_guard<std::mutex> lock(lobby.job->mutex);
        if (!lobby.job->done) return;
        socket = std::move(lobby.job->socket);
        connected = lobby.job->connected;
    }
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
