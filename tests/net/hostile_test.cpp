// A host keeps ticking and keeps its honest clients whatever others send:
// huge length prefixes, trickles, crowds that never say hello, noise from a
// welcomed peer, and a peer that never reads.
#include <cmath>

#include "net/peer_io.h"
#include "net_fixture.h"

namespace {

// Approximates the heap a peer holds: the capacity of its incoming buffer, plus each queued
// frame's capacity and string object. This is checked against a 1 MiB bound below.
std::size_t peerBytes(const Peer& p) {
    std::size_t bytes = p.incoming.buffer.capacity();
    for (const std::string& frame : p.queue) bytes += frame.capacity() + sizeof(std::string);
    return bytes;
}

// The honest client joins before each test, so a client count of 1 means every hostile connection
// has been dropped and only the honest one remains.
class HostileTest : public ::testing::Test {
protected:
    LobbyNet net;
    void SetUp() override {
        ASSERT_TRUE(net.open());
        net.join("Honest");
        net.run();
        ASSERT_TRUE(isInLobby(net.client(1)));
    }
    // The honest client still hears the host's positions.
    void expectHonestClientServed() {
        sendPosition(net.host(), {1234.f, 300.f}, 0.f, 1, 0, 1);
        net.run(5);
        ASSERT_TRUE(isInLobby(net.client(1)));
        // Player 0 is the host's own player; its target must match the position the host just
        // sent.
        EXPECT_EQ(findPlayer(net.client(1), 0)->target, sf::Vector2f(1234.f, 300.f));
    }
};

TEST_F(HostileTest, AHugeLengthPrefixDropsThePeerAtOnce) {
    auto raw = connectTo(net.port);
    // The prefix is the largest 32-bit length, so the host must drop the peer on reading it rather
    // than wait for that many bytes.
    sendRaw(*raw, std::string("\xff\xff\xff\xff", 4) + "junk");
    net.run(5);
    EXPECT_EQ(net.host().clients.size(), 1u);
    expectHonestClientServed();
}

TEST_F(HostileTest, ATrickleThatNeverFinishesHelloIsDroppedAfterFiveSeconds) {
    auto raw = connectTo(net.port);
    std::string hello = encodeMessage(HelloMessage{1, "Slow", 0, 0});
    // One byte of the hello arrives per step, and each step advances the host by 1.f. Six bytes
    // therefore span six seconds, past the five-second hello limit.
    for (int second = 0; second < 6; ++second) {
        sendRaw(*raw, hello.substr(std::size_t(second), 1));
        net.run(1, 1.f);
    }
    EXPECT_EQ(net.host().clients.size(), 1u);
    expectHonestClientServed();
}

TEST_F(HostileTest, ConnectionsThatNeverSayHelloAreCappedAndExpire) {
    std::vector<std::unique_ptr<sf::TcpSocket>> crowd;
    // The host runs once every 20 connects, so it accepts during the crowd. The cap allows
    // kMaxUnwelcomed waiting peers plus the honest client.
    for (int i = 0; i < 200; ++i) {
        if (auto s = connectTo(net.port)) crowd.push_back(std::move(s));
        if (i % 20 == 0) net.run(1);
    }
    net.run(3);
    EXPECT_LE(net.host().clients.size(), kMaxUnwelcomed + 1);
    expectHonestClientServed();
    // Six more one-second steps pass the hello time, after which none of the crowd remain.
    net.run(6, 1.f);
    EXPECT_EQ(net.host().clients.size(), 1u);  // all of them gone after the hello time
    expectHonestClientServed();
}

TEST_F(HostileTest, NoiseFromAWelcomedPeerIsIgnored) {
    auto raw = connectTo(net.port);
    sendRaw(*raw, encodeMessage(HelloMessage{1, "Noisy", 0, 0}));
    net.run(5);
    // The three players are the host, Honest and Noisy.
    ASSERT_EQ(net.host().players.size(), 3u);
    // A fixed seed makes the noise the same on every run.
    std::mt19937 random(7);
    std::string noise;
    for (int i = 0; i < 10000; ++i) {
        std::string payload(1 + random() % 40, '\0');
        for (char& c : payload) c = char(random());
        // The first payload byte is forced into 1..12, so most frames carry a real message type
        // with garbage fields.
        payload[0] = char(1 + random() % 12);  // mostly real types, wrong fields
        noise += framePayload(payload);
        // Batches are sent once they pass 60000 bytes, with a host step in between so the host
        // keeps draining the socket.
        if (noise.size() > 60000) sendRaw(*raw, noise), noise.clear(), net.run(1);
    }
    sendRaw(*raw, noise);
    net.run(30);
    for (const LobbyPlayer& p : net.host().players) {
        // Random floats must not leave NaN or infinite targets, and table indices must stay at 1
        // or below.
        EXPECT_TRUE(std::isfinite(p.target.x) && std::isfinite(p.target.y));
        EXPECT_LE(p.table, 1);
    }
    expectHonestClientServed();
}

TEST_F(HostileTest, APeerThatNeverReadsFillsItsQueueAndNoMore) {
    auto raw = connectTo(net.port);
    sendRaw(*raw, encodeMessage(HelloMessage{1, "Deaf", 0, 0}));
    net.run(5);
    // Lobby states of a kilobyte each, far more than the socket buffers hold.
    net.host().players[0].name = std::string(1000, 'n');
    // Each character change sends a lobby state of about a kilobyte to every client. Over 12000
    // changes, the peer that never reads fills its queue, while the host steps every 50 changes.
    for (int i = 0; i < 12000; ++i) {
        setCharacter(net.host(), 0, i % 5);
        if (i % 50 == 0) net.run(1);
    }
    net.run(20);
    const Peer* deaf = nullptr;
    for (const Peer& p : net.host().clients) {
        EXPECT_LE(p.queue.size(), kPeerQueueLimit);
        EXPECT_LT(peerBytes(p), std::size_t(1) << 20);
        // Every client peer has a player, so findPlayer is dereferenced without a check.
        if (findPlayer(net.host(), p.playerId)->name == "Deaf") deaf = &p;
    }
    ASSERT_NE(deaf, nullptr);
    // The deaf peer's queue stops exactly at the limit instead of growing or being dropped.
    EXPECT_EQ(deaf->queue.size(), kPeerQueueLimit);
    expectHonestClientServed();
}

TEST(PeerQueue, HoldsFourHundredFramesAndDropsTheRest) {
    Peer p;
    for (int i = 0; i < 1000; ++i) queueFrame(p, encodeMessage(NoticeMessage{std::to_string(i)}));
    // With frames 0..999 queued, a back frame reading "399" shows the queue kept the first 400
    // frames and dropped the later ones rather than the oldest.
    ASSERT_EQ(p.queue.size(), kPeerQueueLimit);
    FieldReader r{p.queue.back()};
    r.pos = 5;  // past the length and the type
    EXPECT_EQ(readString(r), "399");
}

}  // namespace
