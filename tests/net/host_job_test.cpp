// Opening a Global lobby: the words for what the network allows, the
// private ranges, and the whole router job against a fake home router.
#include "fake_gateway.h"
#include "net/invite.h"
#include "net/jobs.h"
#include "net_fixture.h"

namespace {

// The success flag of parseDottedAddress is dropped, so this helper is only given well-formed
// dotted text; the tests compare its result against expected integers.
std::uint32_t ip(const char* text) {
    std::uint32_t a = 0;
    parseDottedAddress(text, a);
    return a;
}

TEST(HostJob, PrivateRanges) {
    struct Case {
        const char* address;
        bool isPrivate;
    };
    for (const Case& c : {Case{"10.1.2.3", true}, Case{"127.0.0.1", true}, Case{"172.16.0.1", true},
                          Case{"172.31.255.255", true}, Case{"172.32.0.1", false}, Case{"192.168.1.2", true},
                          Case{"100.64.0.1", true}, Case{"100.127.255.255", true}, Case{"100.128.0.1", false},
                          Case{"169.254.9.9", true}, Case{"203.0.113.9", false}, Case{"0.0.0.0", false}})
        EXPECT_EQ(isPrivateAddress(ip(c.address)), c.isPrivate) << c.address;
}

TEST(HostJob, EverySituationHasItsWords) {
    const std::uint32_t pub = ip("203.0.113.9"), local = ip("192.168.1.20");
    struct Case {
        RouterFindings f;
        std::string text;
    };
    const Case cases[] = {
        {{0, false, 0, false, "", false}, "Couldn't reach the internet, so this is a Local code (same Wi-Fi only)."},
        {{pub, true, ip("100.64.3.4"), true, "", true},
         "Your internet provider shares one address between homes (CGNAT), so friends probably can't reach you. "
         "Let a friend host, or play Local over a VPN like Radmin VPN or ZeroTier."},
        {{pub, true, ip("198.51.100.7"), true, "", true},  // the router's outside address is not ours
         "Your internet provider shares one address between homes (CGNAT), so friends probably can't reach you. "
         "Let a friend host, or play Local over a VPN like Radmin VPN or ZeroTier."},
        {{pub, true, pub, true, "", true},
         "Your router opened port 47778 for the game - friends anywhere can join! (To test it yourself, join from "
         "a different internet connection, like a phone on mobile data.)"},
        {{pub, true, 0, false, "", false},
         "Your router didn't open the port by itself. If friends can't join, forward TCP port 47778 to this device "
         "(192.168.1.20) in your router's settings."},
        {{pub, true, ip("192.168.1.2"), true, "192.168.100.1", true},
         "Your internet goes through two routers. Your Wi-Fi router opened port 47778, but the box in front of it "
         "(192.168.100.1) blocks friends. In that box's settings (open http://192.168.100.1 in a browser), put your "
         "Wi-Fi router in the DMZ, or forward TCP port 47778 to it. Then this code works."},
        {{pub, true, 0, true, "", false},
         "Your internet goes through two routers. The box in front of it blocks friends. In that box's settings, "
         "put your Wi-Fi router in the DMZ, or forward TCP port 47778 to it. Then this code works."},
    };
    for (const Case& c : cases) EXPECT_EQ(networkSituationText(c.f, 47778, local), c.text);
}

// The fixture points a lobby at the fake router's searches, probes and public-address page, then
// moves the lobby ports and the discovery beacon to a free spot on loopback so tests don't
// collide.
class GlobalHost : public ::testing::Test {
protected:
    Lobby lobby;
    void open(const FakeGateway& router) {
        lobby.endpoints = router.endpoints();
        std::uint16_t base = freeTcpPort();
        lobby.endpoints.lobbyBasePort = base;
        lobby.endpoints.beaconAddress = "127.0.0.1";
        // Discovery goes one below the lobby base; with a base of 50000, discovery would use
        // 49999.
        lobby.endpoints.discoveryPort = std::uint16_t(base - 1);
        // Hosting with true starts the router job in the background, so right after hostLobby
        // returns the lobby shows only the waiting sentence and has no invite code yet.
        ASSERT_TRUE(hostLobby(lobby, true, "Host", 0, 0));
        EXPECT_EQ(lobby.statusText, "Getting your internet address and asking your router to let friends in...");
        EXPECT_TRUE(lobby.inviteCode.empty());
    }
    // Ticks at most 200 times with 50 ms sleeps, about ten seconds, and stops as soon as the job
    // has written a code.
    void waitForCode() {
        for (int i = 0; i < 200 && lobby.inviteCode.empty(); ++i) {
            tickLobby(lobby, 0.05f);
            sf::sleep(sf::milliseconds(50));
        }
        ASSERT_FALSE(lobby.inviteCode.empty());
    }
};

TEST_F(GlobalHost, ARouterBehindSharedAddressesGivesAGlobalCodeAndTheCgnatWords) {
    FakeGateway router;  // maps the port, says 100.64.3.4, the internet says 203.0.113.9
    open(router);
    waitForCode();
    InviteCode code = decodeInvite(lobby.inviteCode);
    EXPECT_TRUE(code.global);
    EXPECT_EQ(code.address, ip("203.0.113.9"));
    EXPECT_EQ(lobby.statusText.rfind("Your internet provider shares one address", 0), 0u);
    leave(lobby);  // the port the router opened is closed again
    // The test polls the recorded requests for up to 100 × 20 ms, so the DeletePortMapping request
    // may reach the router after leave has returned.
    bool deleted = false;
    for (int i = 0; i < 100 && !deleted; ++i) {
        for (const FakeHttpRequest& r : router.requests()) deleted |= r.body.find("DeletePortMapping") != std::string::npos;
        sf::sleep(sf::milliseconds(20));
    }
    EXPECT_TRUE(deleted);
}

TEST_F(GlobalHost, WithoutTheInternetTheCodeIsLocal) {
    FakeGatewaySetup setup;
    // A 500 from the public-address page counts as not reaching the internet, so the job falls
    // back to a Local code and leaves lobby.global false.
    setup.publicStatus = 500;
    FakeGateway router(setup);
    open(router);
    waitForCode();
    EXPECT_FALSE(decodeInvite(lobby.inviteCode).global);
    EXPECT_FALSE(lobby.global);
    EXPECT_EQ(lobby.statusText, "Couldn't reach the internet, so this is a Local code (same Wi-Fi only).");
}

TEST_F(GlobalHost, LeavingWhileTheJobRunsLeavesTheNextLobbyAlone) {
    FakeGatewaySetup setup;
    // The 400 ms answer delay keeps the router job busy while leave runs and a second, non-global
    // lobby opens. The 40 ticks, about two seconds, give the old job time to finish, and its
    // result must not change the new lobby's code or status.
    setup.answerDelayMs = 400;
    FakeGateway router(setup);
    open(router);
    leave(lobby);
    ASSERT_TRUE(hostLobby(lobby, false, "Host", 0, 0));
    std::string code = lobby.inviteCode;
    for (int i = 0; i < 40; ++i) {
        tickLobby(lobby, 0.05f);
        sf::sleep(sf::milliseconds(50));
    }
    EXPECT_EQ(lobby.inviteCode, code);
    EXPECT_EQ(lobby.statusText, "Anyone on the same Wi-Fi can join with this code, or find the lobby in their list.");
}

}  // namespace
