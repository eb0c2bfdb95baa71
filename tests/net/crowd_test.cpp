// A lobby cannot be used up or crowded out: player ids come back after
// players leave, and a machine opening silent connections cannot keep an
// honest joiner from another address out.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>

#include "net/lobby_internal.h"
#include "net_fixture.h"

namespace {

// One join and leave without sockets: a hello handled by the host, then
// the connection gone and the host's tick clearing it away.
int joinAndLeave(Lobby& host, float secondsLater) {
    host.clients.emplace_back();
    std::string payload = encodeMessage(HelloMessage{1, "Churn", 0, 0}).substr(4);  // without its length
    lobbyimpl::hostHandlePayload(host, host.clients.back(), payload);
    int id = host.clients.back().playerId;
    host.clients.back().dead = true;
    tickLobby(host, secondsLater);
    return id;
}

struct ChurnCase {
    const char* name;
    float secondsBetween;  // between one join and the next
};

class LobbyChurn : public ::testing::TestWithParam<ChurnCase> {};

TEST_P(LobbyChurn, TenThousandJoinsAndLeavesStillWelcomeTheNextPlayer) {
    LobbyNet net;
    ASSERT_TRUE(net.open());
    for (int i = 0; i < 10000; ++i) {
        int id = joinAndLeave(net.host(), GetParam().secondsBetween);
        ASSERT_GE(id, 1) << "join " << i;
        ASSERT_LE(id, kLargestPlayerId) << "join " << i;
    }
    ASSERT_EQ(net.host().players.size(), 1u);
    Lobby& honest = net.join("Honest");
    net.run();
    EXPECT_TRUE(isInLobby(honest));
    EXPECT_EQ(net.host().players.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Lobby, LobbyChurn,
                         ::testing::Values(ChurnCase{"a_join_a_second", 1.f},
                                           ChurnCase{"a_crowd_in_no_time", 0.001f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lobby, ADepartedPlayersIdRestsBeforeItIsGivenAgain) {
    LobbyNet net;
    ASSERT_TRUE(net.open());
    Lobby& first = net.join("First");
    net.run();
    ASSERT_EQ(first.ownId, 1);
    leave(first);
    net.run(5);
    ASSERT_EQ(net.host().players.size(), 1u);
    Lobby& second = net.join("Second");
    net.run();
    EXPECT_EQ(second.ownId, 2);  // 1 left a moment ago: a late position of theirs must not be the newcomer's
    net.run(11, 1.f);
    Lobby& third = net.join("Third");
    net.run();
    EXPECT_EQ(third.ownId, 1);  // rested long enough: the lowest free id again
}

// A silent connection from 127.0.0.2 to the host's port, or -1.
int silentConnectionFrom127002(std::uint16_t port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl(0x7F000002);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(0x7F000001);
    if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
        close(fd);
        return -1;
    }
    return fd;
}

TEST(Lobby, AnHonestJoinerGetsInWhileAnotherAddressFloodsSilentConnections) {
    LobbyNet net;
    ASSERT_TRUE(net.open());
    std::deque<int> flood;
    // 300 silent connections a second: five every frame at 60 frames a second.
    auto floodFrame = [&] {
        for (int i = 0; i < 5; ++i)
            if (int fd = silentConnectionFrom127002(net.port); fd >= 0) flood.push_back(fd);
        while (flood.size() > 400) {
            close(flood.front());
            flood.pop_front();
        }
    };
    for (int f = 0; f < 120; ++f) floodFrame(), net.run(1);
    int welcomed = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        Lobby& joiner = net.join("Honest");
        for (int f = 0; f < 30 && !isInLobby(joiner); ++f) floodFrame(), net.run(1);
        welcomed += isInLobby(joiner) ? 1 : 0;
        leave(joiner);
        for (int f = 0; f < 5; ++f) floodFrame(), net.run(1);
    }
    for (int fd : flood) close(fd);
    EXPECT_EQ(welcomed, 10);
    std::size_t fromFlood = 0;
    for (const Peer& p : net.host().clients) fromFlood += p.address == 0x7F000002 ? 1 : 0;
    EXPECT_LE(fromFlood, kMaxUnwelcomedPerAddress);
}

}  // namespace
