// Leaving a lobby while its worker still waits on the network: the worker's
// thread and sockets are gone within a second, whatever it was waiting for,
// and a port the router already opened is closed again.
#include <SFML/System/Clock.hpp>
#include <functional>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "fake_gateway.h"
#include "net/jobs.h"
#include "net_fixture.h"
#include "process_counts.h"

namespace {

const std::string kIgd1 = "urn:schemas-upnp-org:device:InternetGatewayDevice:1";

bool sawRequest(const FakeGateway& router, const std::string& what) {
    for (const FakeHttpRequest& r : router.requests())
        if (r.path == what || r.soapAction.find("#" + what + "\"") != std::string::npos) return true;
    return false;
}

// Waits (at most 10 s) for what the test needs to have happened.
bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        sf::sleep(sf::milliseconds(10));
    }
    return false;
}

void openGlobal(Lobby& lobby, const NetEndpoints& endpoints) {
    lobby.endpoints = endpoints;
    std::uint16_t base = freeTcpPort();
    lobby.endpoints.lobbyBasePort = base;
    lobby.endpoints.beaconAddress = "127.0.0.1";
    lobby.endpoints.discoveryPort = std::uint16_t(base - 1);
    ASSERT_TRUE(hostLobby(lobby, true, "Host", 0, 0));
}

TEST(JobCancel, LeavingEndsTheRouterJobWhereverItWaits) {
    struct Case {
        std::string name;
        HttpManner manner;
        std::string silentFor;              // the request the home router never answers
        std::vector<std::string> answers;   // the searches it answers
        std::string externalAddress;
        bool boxInFront;                    // a second box that takes the probe and never answers
        std::string waitingAt;              // the request, or "search"/"probe", the job is stuck after
    };
    const Case cases[] = {
        {"public address", HttpManner::Silent, "/ip", {kIgd1}, "203.0.113.9", false, "/ip"},
        {"listening for routers", HttpManner::Sized, "", {}, "203.0.113.9", false, "search"},
        {"device description", HttpManner::Silent, "/desc.xml", {kIgd1}, "203.0.113.9", false, "/desc.xml"},
        {"port mapping", HttpManner::Silent, "AddPortMapping", {kIgd1}, "203.0.113.9", false, "AddPortMapping"},
        {"outside address", HttpManner::Silent, "GetExternalIPAddress", {kIgd1}, "203.0.113.9", false,
         "GetExternalIPAddress"},
        {"probing for a box in front", HttpManner::Sized, "", {kIgd1}, "192.168.1.2", true, "probe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGatewaySetup setup;
        setup.manner = c.manner;
        setup.mannerFor = c.silentFor;
        setup.answerTargets = c.answers;
        setup.externalAddress = c.externalAddress;
        FakeGateway router(setup);
        FakeGatewaySetup frontSetup;
        frontSetup.address = "127.0.0.2";
        frontSetup.ssdpPort = router.ssdpPort();
        frontSetup.answerTargets = {};
        FakeGateway front(frontSetup);
        NetEndpoints endpoints = router.endpoints();
        endpoints.upstreamProbeAddresses = {"127.0.0.2"};

        ProcessHoldings before;
        Lobby lobby;
        openGlobal(lobby, endpoints);
        ASSERT_TRUE(waitFor([&] {
            if (c.waitingAt == "search") return router.searches().size() == 4;
            if (c.waitingAt == "probe") return front.searches().size() == 1;
            return sawRequest(router, c.waitingAt);
        }));
        leave(lobby);
        EXPECT_TRUE(backTo(before, sf::seconds(1)));
    }
}

// The router opened the port, and the lobby was left while the job still
// asked for the outside address: the job closes the port itself.
TEST(JobCancel, APortOpenedBeforeLeavingIsClosedAgain) {
    FakeGatewaySetup setup;
    setup.manner = HttpManner::Silent;
    setup.mannerFor = "GetExternalIPAddress";
    FakeGateway router(setup);
    ProcessHoldings before;
    Lobby lobby;
    openGlobal(lobby, router.endpoints());
    ASSERT_TRUE(waitFor([&] { return sawRequest(router, "GetExternalIPAddress"); }));
    leave(lobby);
    EXPECT_TRUE(waitFor([&] { return sawRequest(router, "DeletePortMapping"); }));
    EXPECT_TRUE(backTo(before, sf::seconds(1)));
}

// A host whose queue of connections is full: a connect to it is never
// answered, as with a machine that drops it.
class UnansweringHost {
public:
    UnansweringHost() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        listening_ = socket(AF_INET, SOCK_STREAM, 0);
        // A backlog of 0 queues one connection, made here; the next waits for ever.
        bind(listening_, reinterpret_cast<sockaddr*>(&address), size);
        listen(listening_, 0);
        getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        queued_ = socket(AF_INET, SOCK_STREAM, 0);
        connect(queued_, reinterpret_cast<sockaddr*>(&address), size);
    }
    ~UnansweringHost() {
        close(queued_);
        close(listening_);
    }
    std::uint16_t port() const { return port_; }

private:
    int listening_ = -1, queued_ = -1;
    std::uint16_t port_ = 0;
};

TEST(JobCancel, LeavingEndsAJoinThatIsStillConnecting) {
    UnansweringHost host;
    ProcessHoldings before;
    Lobby lobby;
    lobby.endpoints = loopbackEndpoints(host.port(), 0);
    ASSERT_TRUE(joinLobby(lobby, kLoopback.toInteger(), host.port(), true, "Guest", 0, 0));
    EXPECT_TRUE(waitFor([&] { return threadCount() > before.threads; }));
    leave(lobby);
    EXPECT_TRUE(backTo(before, sf::seconds(1)));
}

// Left alone, the same join gives up after its 6 s, not sooner and not later.
TEST(JobCancel, AJoinThatIsNeverAnsweredEndsAfterSixSeconds) {
    UnansweringHost host;
    Lobby lobby;
    lobby.endpoints = loopbackEndpoints(host.port(), 0);
    sf::Clock clock;
    ASSERT_TRUE(joinLobby(lobby, kLoopback.toInteger(), host.port(), false, "Guest", 0, 0));
    EXPECT_TRUE(waitFor([&] {
        tickLobby(lobby, 0.01f);
        return !isActive(lobby);
    }));
    float took = clock.getElapsedTime().asSeconds();
    EXPECT_GE(took, 5.9f);
    EXPECT_LE(took, 7.f);
    EXPECT_EQ(lobby.lastFailure, "Couldn't reach that lobby. Check the code, and that you're both on the same Wi-Fi.");
}

}  // namespace
