// The lobby between real sockets on the loopback: joining, refusals,
// places, moving on together, relayed positions and time-outs.
#include "app/player_name.h"
#include "net_fixture.h"

namespace {

using Kind = LobbyEventKind;

// Clients get ids in the order they join, 1 then 2. The host stays first in every player list, so
// client 2 sees three names starting with Host.
TEST(Lobby, ClientsAreWelcomedInOrderAndSeeTheSameList) {
    LobbyNet net;
    ASSERT_TRUE(net.open());
    net.join("Alpha");
    net.join("Beta");
    net.run();
    EXPECT_EQ(net.client(1).ownId, 1);
    EXPECT_EQ(net.client(2).ownId, 2);
    EXPECT_TRUE(net.got(1, Kind::Joined));
    // LobbyNet starts its clients with the internet flag false, so the status names the local
    // network.
    EXPECT_EQ(net.client(1).statusText, "Joined on your local network.");
    EXPECT_EQ(net.notices(0), (std::vector<std::string>{"Alpha joined the lobby!", "Beta joined the lobby!"}));
    ASSERT_EQ(net.client(2).players.size(), 3u);
    EXPECT_EQ(net.client(2).players[0].name, "Host");
    EXPECT_EQ(net.client(2).players[1].name, "Alpha");
    EXPECT_TRUE(isInLobby(net.client(1)));
    EXPECT_FALSE(net.client(1).inviteCode.empty());
}

// The host plus five clients makes six players. The seventh still connects but must be refused,
// and the six already in must stay.
TEST(Lobby, ASeventhPlayerIsRefusedAndTheSixStay) {
    LobbyNet net;
    ASSERT_TRUE(net.open());
    for (const char* name : {"A", "B", "C", "D", "E"}) net.join(name);
    net.run();
    Lobby& seventh = net.join("G");
    net.run();
    EXPECT_EQ(net.host().players.size(), 6u);
    EXPECT_FALSE(isActive(seventh));
    EXPECT_EQ(seventh.lastFailure, "That lobby is full.");
    for (std::size_t i = 1; i <= 5; ++i) EXPECT_TRUE(isInLobby(net.client(i))) << i;
}

// A position sent before any hello costs the raw connection with no refusal frame sent back, and
// no player is added on the host.
TEST(Lobby, APositionBeforeHelloCostsTheConnectionSilently) {
    LobbyNet net;
    ASSERT_TRUE(net.open());
    auto raw = connectTo(net.port);
    ASSERT_TRUE(raw);
    sendRaw(*raw, encodeMessage(PositionToHostMessage{}));
    net.run(10);
    EXPECT_TRUE(net.host().clients.empty());
    FrameReader reader;
    EXPECT_TRUE(readFrames(*raw, reader).empty());  // no refusal, nothing at all
    EXPECT_EQ(net.host().players.size(), 1u);
}

// Places follow the order in which finishes reach the host. The round only ends once every racer,
// the host included, has a place.
TEST(Lobby, ARaceGivesPlacesInOrderOfArrivalOnceEach) {
    LobbyNet net;
    ASSERT_TRUE(net.open());
    net.join("Alpha");
    net.join("Beta");
    net.run();
    startLobbyRound(net.host());
    net.run();
    EXPECT_TRUE(net.got(1, Kind::RoundStart));
    reportFinish(net.client(2), 31.5f);
    net.run();
    // Beta's second report is ignored even with a faster time. The place and the 31.5 s checked
    // below come from the first report.
    reportFinish(net.client(2), 12.f);  // a second finish changes nothing
    reportFinish(net.client(1), 40.f);
    net.run();
    EXPECT_TRUE(net.host().roundRunning);
    reportFinish(net.host(), 45.f);
    net.run();
    EXPECT_EQ(net.notices(1), (std::vector<std::string>{"Alpha joined the lobby!", "Beta joined the lobby!",
                                                         "Beta finished 1st!", "Alpha finished 2nd!",
                                                         "Host finished 3rd!"}));
    EXPECT_FALSE(net.host().roundRunning);
    EXPECT_FALSE(net.client(1).roundRunning);
    // Id 2 is Beta, the second client to join.
    EXPECT_EQ(findPlayer(net.client(1), 2)->place, 1);
    EXPECT_FLOAT_EQ(findPlayer(net.client(1), 2)->finishTime, 31.5f);
}

// With the host and Alpha finished, Beta is the only racer without a place. Beta leaving therefore
// ends the round and leaves two players.
TEST(Lobby, ALeaverWhoWasTheLastUnfinishedEndsTheRace) {
    LobbyNet net;
    ASSERT_TRUE(net.open());
    net.join("Alpha");
    net.join("Beta");
    net.run();
    startLobbyRound(net.host());
    net.run();
    reportFinish(net.host(), 10.f);
    reportFinish(net.client(1), 11.f);
    net.run();
    EXPECT_TRUE(net.host().roundRunning);
    leave(net.client(2));
    net.run();
    EXPECT_FALSE(net.host().roundRunning);
    EXPECT_EQ(net.notices(0).back(), "Beta left the lobby.");
    EXPECT_EQ(net.host().players.size(), 2u);
}

// A racer who goes back to the lobby page mid-race (a position off the
// course) and a player who joined during the race are not waited for: the
// race ends when everyone still in it has a place.
TEST(Lobby, ARaceEndsWithoutThoseWhoLeftTheCourseOrCameLate) {
    LobbyNet net;
    ASSERT_TRUE(net.open());
    net.join("Alpha");
    net.join("Beta");
    net.run();
    startLobbyRound(net.host());
    net.run();
    // Late joins after the round has started, so it is not counted among this round's racers.
    Lobby& late = net.join("Late");
    net.run();
    ASSERT_TRUE(isInLobby(late));
    sendPosition(net.client(2), {300.f, 400.f}, 0.f, kOffTheCourse, 0, 1);  // Beta quits to the lobby page
    reportFinish(net.client(1), 20.f);
    net.run();
    EXPECT_TRUE(net.host().roundRunning);  // the host is still racing
    reportFinish(net.host(), 25.f);
    net.run();
    EXPECT_FALSE(net.host().roundRunning);
    EXPECT_FALSE(net.client(2).roundRunning);
    // The off-course flag Beta sent is kept and relayed to the other lobbies.
    EXPECT_EQ(findPlayer(net.client(2), 2)->flags, kOffTheCourse);

    startLobbyRound(net.host());  // the next race counts everyone again
    net.run();
    // Alpha, Beta and Late are counted again now, so the host's finish alone must not end this
    // round.
    reportFinish(net.host(), 5.f);
    net.run();
    EXPECT_TRUE(net.host().roundRunning);
}

// In Together mode, one player reaching the goal moves everyone on. From zone 2, act 3, the next
// round starts at zone 3, act 1.
TEST(Lobby, TogetherMovesEveryoneOnAndEndsAfterTheLastZone) {
    LobbyNet net;
    ASSERT_TRUE(net.open(RoundMode::Together));
    net.join("Alpha");
    net.run();
    setRoundSettings(net.host(), {1, 2, 3, RoundMode::Together});
    startLobbyRound(net.host());
    net.run();
    reportFinish(net.client(1), 5.f);
    net.run();
    EXPECT_EQ(net.notices(1).back(), "Alpha reached the goal - on to the next act!");
    EXPECT_EQ(net.events[1].back().kind, Kind::RoundStart);
    EXPECT_EQ(net.events[1].back().round.zone, 3);
    EXPECT_EQ(net.events[1].back().round.act, 1);

    // Zone 4, act 3 is the highest a client accepts (see the range test). Finishing it ends the
    // game for everyone and resets the zone to 0.
    setRoundSettings(net.host(), {0, 4, 3, RoundMode::Together});
    startLobbyRound(net.host());
    net.run();
    reportFinish(net.host(), 9.f);
    net.run();
    EXPECT_EQ(net.notices(1).back(), "You beat the last zone together!");
    EXPECT_TRUE(net.got(1, Kind::AllZonesCleared));
    EXPECT_TRUE(net.got(0, Kind::AllZonesCleared));
    EXPECT_EQ(net.host().round.zone, 0);
    EXPECT_FALSE(net.client(1).roundRunning);
}

// A player's first position is shown at once. Later ones in the same zone only set a target that
// the shown position slides toward over frames, and one in another zone jumps straight there.
TEST(Lobby, PositionsAreRelayedAndJumpOnlyToANewZoneOrRound) {
    LobbyNet net;
    ASSERT_TRUE(net.open());
    net.join("Alpha");
    net.join("Beta");
    net.run();
    // The fourth argument is the flags, as in the off-course call above. The fifth is the zone,
    // which changes from 0 to 1 below.
    sendPosition(net.client(1), {100.f, 200.f}, 0.5f, 1, 0, 1);
    net.run(3);
    const LobbyPlayer* alpha = findPlayer(net.client(2), 1);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->shown, sf::Vector2f(100.f, 200.f));  // the first one places at once
    sendPosition(net.client(1), {400.f, 200.f}, 0.5f, 1, 0, 1);
    // Three frames are too few for the slide to finish, so shown lies strictly between the old and
    // the new x.
    net.run(3);
    EXPECT_EQ(findPlayer(net.client(2), 1)->target, sf::Vector2f(400.f, 200.f));
    EXPECT_GT(findPlayer(net.client(2), 1)->shown.x, 100.f);  // slides ...
    EXPECT_LT(findPlayer(net.client(2), 1)->shown.x, 400.f);  // ... not yet there
    sendPosition(net.client(1), {900.f, 100.f}, 0.5f, 1, 1, 1);
    net.run(3);
    EXPECT_EQ(findPlayer(net.client(2), 1)->shown, sf::Vector2f(900.f, 100.f));  // another zone: jumps
    EXPECT_EQ(findPlayer(net.client(1), 1)->target, sf::Vector2f(900.f, 100.f));
    // The sender gets nothing back of its own.
}

// A fake host speaking raw frames, to show what a client believes.
struct RawHost {
    sf::TcpListener listener;
    sf::TcpSocket socket;
    std::uint16_t port = freeTcpPort();
    Lobby client;
    std::vector<LobbyEvent> events;

    // The listener must be listening before the client connects. accept runs afterwards and takes
    // the connection already waiting in its queue. startClient gets the socket already connected,
    // with the internet flag true.
    RawHost() {
        listener.listen(port, kLoopback);
        startClient(client, connectTo(port), kLoopback.toInteger(), port, true);
        listener.accept(socket);
    }
    void say(const std::string& frame) { sendRaw(socket, frame); }
    // Each frame sleeps 1 ms so raw frames can arrive before tickLobby reads them. The events of
    // every frame are kept in order.
    void tick(int frames = 5, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) {
            sf::sleep(sf::milliseconds(1));
            for (auto& e : tickLobby(client, dt)) events.push_back(e);
        }
    }
};

// The client clamps what a host sends, both in a round start and in a lobby state. World goes to
// 0..1, zone to 0..4 and act to 1..3, and mode 5 comes out as Race.
TEST(Lobby, AClientKeepsTheHostsNumbersInRange) {
    struct Case {
        RoundFields sent;
        int world, zone, act;
        RoundMode mode;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 0, 0, 1, RoundMode::Race},
        {{1, 2, 7, 1}, 1, 2, 3, RoundMode::Together},
        {{9, 9, 3, 5}, 1, 4, 3, RoundMode::Race},
    };
    RawHost h;
    h.say(encodeMessage(WelcomeMessage{3}));
    for (const Case& c : cases) {
        h.say(encodeMessage(RoundStartMessage{c.sent}));
        h.tick();
        ASSERT_FALSE(h.events.empty());
        const LobbyEvent& e = h.events.back();
        EXPECT_EQ(e.kind, LobbyEventKind::RoundStart);
        EXPECT_EQ(e.round.world, c.world);
        EXPECT_EQ(e.round.zone, c.zone);
        EXPECT_EQ(e.round.act, c.act);
        EXPECT_EQ(e.round.mode, c.mode);
        LobbyStateMessage state;
        state.round = c.sent;
        state.players = {{0, "Host", 7, 1, 0, 0.f}};
        h.say(encodeMessage(state));
        h.tick();
        EXPECT_EQ(h.client.round.act, c.act);
        EXPECT_EQ(h.client.round.zone, c.zone);
        EXPECT_EQ(h.client.players.at(0).table, 1);
    }
    // RawHost starts its client with the internet flag true, so the status names the internet.
    EXPECT_EQ(h.client.statusText, "Joined over the internet.");
}

// A 100-character notice must arrive as its first 80 characters only.
TEST(Lobby, LongNoticesArriveCutToEightyCharacters) {
    RawHost h;
    h.say(encodeMessage(WelcomeMessage{1}));
    h.say(encodeMessage(NoticeMessage{std::string(100, 'x')}));
    h.tick();
    EXPECT_EQ(h.events.back().text, std::string(80, 'x'));
}

// Notices are shown as they come, less what could split the line or turn
// it around: control characters, bidirectional overrides and isolates,
// line separators and broken UTF-8.
TEST(Lobby, NoticesArriveCleanedOfWhatCouldSplitOrReverseTheLine) {
    // cleanReceivedText is checked on its own first. The same cleaning is then checked end to end
    // on a notice that really came from a host.
    struct Case {
        std::string sent, shown;
    };
    const Case cases[] = {
        {"Ann joined the lobby!", "Ann joined the lobby!"},
        {"Ann\njoined\r\t!\x7f", "Annjoined!"},
        {"\xe2\x80\xae!ybbol eht deniojnnA", "!ybbol eht deniojnnA"},        // right-to-left override
        {"a\xe2\x81\xa6" "b\xe2\x81\xa9" "c\xe2\x80\x8f", "abc"},      // isolate, its end, a mark
        {"line\xe2\x80\xa8two", "linetwo"},                                // line separator
        {"caf\xc3\xa9 \xf0\x9f\x8e\x89", "caf\xc3\xa9 \xf0\x9f\x8e\x89"},  // accents and emoji stay
        {"bad\xc3\x28 \xc0\xaf \xed\xa0\x80 \xc2\x85" "end", "bad(   end"},  // broken, overlong, surrogate, C1
    };
    for (const Case& c : cases) EXPECT_EQ(cleanReceivedText(c.sent), c.shown) << c.sent;

    RawHost h;
    h.say(encodeMessage(WelcomeMessage{1}));
    // The override and the newline are removed, and the words on either side are joined with
    // nothing in between.
    h.say(encodeMessage(NoticeMessage{"Eve\xe2\x80\xae finished 1st!\nfake line"}));
    h.tick();
    EXPECT_EQ(h.events.back().text, "Eve finished 1st!fake line");
}

// Silence is counted in dt. One frame of 1/60 s plus 14 one-second frames is just over 14 s, and
// the client stays. Two more frames pass 15 s, and it leaves with a Left event.
TEST(Lobby, ASilentHostIsLeftAfterFifteenSecondsWithTheRightWords) {
    struct Case {
        bool welcomed;
        const char* reason;
    };
    // The reason given depends on whether the host welcomed the client before falling silent.
    for (const Case& c : {Case{true, "The host closed the lobby (or the connection dropped)."},
                          Case{false, "The lobby didn't answer."}}) {
        RawHost h;
        if (c.welcomed) h.say(encodeMessage(WelcomeMessage{1}));
        h.tick(1);
        h.tick(14, 1.f);
        EXPECT_TRUE(isActive(h.client)) << c.reason;
        h.tick(2, 1.f);
        EXPECT_FALSE(isActive(h.client));
        EXPECT_EQ(h.client.lastFailure, c.reason);
        EXPECT_EQ(h.events.back().kind, LobbyEventKind::Left);
    }
}

TEST(Lobby, ARefusalIsTheReasonForLeaving) {
    // An empty refusal reason is replaced by a default text; a non-empty one is kept exactly as
    // sent.
    for (std::string reason : {std::string("Go away."), std::string()}) {
        RawHost h;
        h.say(encodeMessage(RefusalMessage{reason}));
        h.tick();
        EXPECT_FALSE(isActive(h.client));
        EXPECT_EQ(h.client.lastFailure, reason.empty() ? "The lobby said no." : reason);
    }
}

}  // namespace
