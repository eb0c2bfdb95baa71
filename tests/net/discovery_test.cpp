// Finding lobbies on the local network: what a beacon must say, the list's
// rules, and beacons over a real socket on the loopback.
#include "net/discovery.h"
#include "net_fixture.h"

namespace {

// The default endpoints are used, and their lobby ports run from 47777 to 47780.
NetEndpoints gameEndpoints() { return NetEndpoints{}; }  // lobby ports 47777-47780

TEST(Discovery, OnlyVersionOneBeaconsOfALobbyPortAreRead) {
    struct Case {
        std::string text;
        bool read;
    };
    // A beacon is read only if it starts with the exact prefix in upper case, says version 1,
    // gives a numeric port inside the lobby range, and has at least four lines. Any lines past the
    // fourth are ignored.
    const Case cases[] = {
        {"ZELKLOBBY 1\n47777\nAnna\n2/6", true},
        {"ZELKLOBBY 1\n47780\nAnna\n2/6\nmore", true},
        {"ZELKLOBBY 2\n47777\nAnna\n2/6", false},
        {"ZELKLOBBY 12\n47777\nAnna\n2/6", false},
        {"ZELKLOBBY 1\n47781\nAnna\n2/6", false},
        {"ZELKLOBBY 1\n47776\nAnna\n2/6", false},
        {"ZELKLOBBY 1\nport\nAnna\n2/6", false},
        {"ZELKLOBBY 1\n47777\nAnna", false},
        {"zelklobby 1\n47777\nAnna\n2/6", false},
        {"", false},
    };
    for (const Case& c : cases) {
        Beacon b;
        EXPECT_EQ(parseBeacon(c.text, gameEndpoints(), b), c.read) << c.text;
    }
    Beacon b;
    // All whitespace is removed from the host name, even the tab inside it, and the players text
    // is cut to its first 8 characters.
    ASSERT_TRUE(parseBeacon("ZELKLOBBY 1\n47778\n  Bo\tb  \n3/6 and a long tail", gameEndpoints(), b));
    EXPECT_EQ(b.port, 47778);
    EXPECT_EQ(b.hostName, "Bob");
    EXPECT_EQ(b.playersText, "3/6 and ");
    EXPECT_EQ(beaconText(47779, "Anna", 2), "ZELKLOBBY 1\n47779\nAnna\n2/6");
}

TEST(Discovery, EightListingsInOrderUpdatedInPlaceExpiringAfterFourSeconds) {
    Discovery d;
    NetEndpoints e = gameEndpoints();
    // Listings are kept by host address and port. The first eight hosts fill the list in order,
    // and the ninth is dropped while the list is full.
    for (std::uint32_t host = 1; host <= 9; ++host) noteBeacon(d, host, {47777, "H" + std::to_string(host), "1/6"});
    ASSERT_EQ(d.listings.size(), kMaxListings);  // the ninth waits
    EXPECT_EQ(d.listings.back().hostName, "H8");
    // A second port on host 1 is a separate lobby, but it also finds the list full.
    noteBeacon(d, 1, {47778, "Second", "1/6"});  // two lobbies on one machine
    EXPECT_EQ(d.listings.size(), kMaxListings);
    // A known host and port is updated in place, keeping its third position.
    noteBeacon(d, 3, {47777, "Renamed", "4/6"});
    EXPECT_EQ(d.listings[2].hostName, "Renamed");
    EXPECT_EQ(d.listings[2].playersText, "4/6");

    updateListings(d, 3.5f, e);
    noteBeacon(d, 2, {47777, "H2", "1/6"});  // keeps beaconing
    // 3.5 + 0.6 = 4.1 s without a beacon removes every listing except H2, which was renewed at 3.5
    // s.
    updateListings(d, 0.6f, e);  // the others are now 4.1 s silent
    ASSERT_EQ(d.listings.size(), 1u);
    EXPECT_EQ(d.listings[0].hostName, "H2");
    noteBeacon(d, 9, {47777, "H9", "1/6"});
    noteBeacon(d, 1, {47778, "Second", "1/6"});
    EXPECT_EQ(d.listings.size(), 3u);
    EXPECT_EQ(d.listings[1].hostName, "H9");
    // H9 and Second are exactly 4 s silent and stay, while H2 reaches 4.6 s and is removed.
    updateListings(d, 4.f, e);  // exactly 4 s silent is not yet gone; 4.6 s is
    ASSERT_EQ(d.listings.size(), 2u);
    EXPECT_EQ(d.listings[0].hostName, "H9");
    EXPECT_EQ(d.listings[1].hostName, "Second");
}

TEST(Discovery, AHostedLobbyIsFoundOverTheLoopbackAndForgottenWhenBrowsingStops) {
    LobbyNet net;
    ASSERT_TRUE(net.open());
    std::uint16_t discoveryPort = freeTcpPort();
    // The host and the browser share loopback endpoints built from the lobby port and a free
    // discovery port, so beacons travel over a real socket.
    net.host().endpoints = loopbackEndpoints(net.port, discoveryPort);
    Discovery browser;
    NetEndpoints e = loopbackEndpoints(net.port, discoveryPort);
    setBrowsing(browser, true, e);
    ASSERT_TRUE(isBrowsing(browser));
    for (int i = 0; i < 30 && browser.listings.empty(); ++i) {
        // Each round runs the lobby network for 0.1 s and ages the listings by 0.1 s, for up to 3
        // s in all, until the first listing appears.
        net.run(1, 0.1f);
        updateListings(browser, 0.1f, e);
    }
    ASSERT_EQ(browser.listings.size(), 1u);
    EXPECT_EQ(browser.listings[0].hostName, "Host");
    EXPECT_EQ(browser.listings[0].port, net.port);
    EXPECT_EQ(browser.listings[0].playersText, "1/6");
    EXPECT_EQ(browser.listings[0].address, kLoopback.toInteger());
    setBrowsing(browser, false, e);
    EXPECT_TRUE(browser.listings.empty());
    EXPECT_FALSE(isBrowsing(browser));
}

}  // namespace
