// The home-router client: URL and description parsing on their own, then
// discovery, control requests, the upstream probe and the public-address
// lookup against fake routers on the loopback.
#include "net/upnp.h"

#include <SFML/System/Clock.hpp>

#include "fake_gateway.h"
#include "net_fixture.h"

namespace {

// The four search targets, in the order discovery sends them: the gateway device in versions 1 and
// 2, then the IP and the PPP connection service. The two service types are also what control
// requests must name in their SOAPAction and envelope.
const std::string kIgd1 = "urn:schemas-upnp-org:device:InternetGatewayDevice:1";
const std::string kIgd2 = "urn:schemas-upnp-org:device:InternetGatewayDevice:2";
const std::string kWanIp = "urn:schemas-upnp-org:service:WANIPConnection:1";
const std::string kWanPpp = "urn:schemas-upnp-org:service:WANPPPConnection:1";

// Expected addresses come from the same dotted parser the code under test uses. A text that does
// not parse fails the running test and gives 0, so a typo in a case cannot pass quietly.
std::uint32_t dotted(const std::string& text) {
    std::uint32_t a = 0;
    EXPECT_TRUE(parseDottedAddress(text, a)) << text;
    return a;
}

// The exact SSDP search datagram expected from discovery: multicast host header, the discover MAN
// value, the MX wait in seconds, then the target. The fake's searches() are compared as whole
// strings, so header order and CRLF endings must match byte for byte.
std::string search(const std::string& target, int mx) {
    return "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMAN: \"ssdp:discover\"\r\nMX: " +
           std::to_string(mx) + "\r\nST: " + target + "\r\n\r\n";
}

// The whole SOAP envelope the client is expected to POST for one action, with the action element
// bound to the service type's namespace. Bodies are compared to it exactly, so quoting, spacing
// and the trailing CRLF all count.
std::string envelope(const std::string& action, const std::string& serviceType, const std::string& arguments) {
    return "<?xml version=\"1.0\"?>\r\n<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body><u:" +
           action + " xmlns:u=\"" + serviceType + "\">" + arguments + "</u:" + action +
           "></s:Body></s:Envelope>\r\n";
}

// AddPortMapping arguments for TCP port 47778 mapped to the same internal port on one client,
// differing only in the lease. The control test expects "7200" (two hours in seconds) first and
// "0" on the retry.
std::string mappingArguments(const std::string& lease) {
    return "<NewRemoteHost></NewRemoteHost><NewExternalPort>47778</NewExternalPort><NewProtocol>TCP</NewProtocol>"
           "<NewInternalPort>47778</NewInternalPort><NewInternalClient>192.168.1.20</NewInternalClient>"
           "<NewEnabled>1</NewEnabled><NewPortMappingDescription>Zelkland</NewPortMappingDescription>"
           "<NewLeaseDuration>" +
           lease + "</NewLeaseDuration>";
}

// The fake's WANIP control point, as a discovery would have found it.
Gateway gatewayOf(const FakeGateway& router) {
    // Fields in order: control host, control port, control path, service type. Pointing at the
    // fake's own HTTP port lets control tests skip discovery entirely.
    return Gateway{router.address(), router.httpPort(), "/ctl/IPConn", kWanIp};
}

// Control actions are POSTs while description fetches are GETs, so keeping only POSTs, in arrival
// order, counts control calls alone.
std::vector<FakeHttpRequest> posts(const FakeGateway& router) {
    std::vector<FakeHttpRequest> found;
    for (const FakeHttpRequest& r : router.requests())
        if (r.method == "POST") found.push_back(r);
    return found;
}

// ---------------------------------------------------------------- parsing

TEST(UpnpUrl, OnlyPlainHttpWithAHostAndAPortFrom1To65535) {
    struct Case {
        std::string url;
        bool ok;
        std::string host;
        std::uint16_t port;
        std::string path;
    };
    // Accepted cases show that the scheme is matched without regard to case, a missing port means
    // 80, a missing path becomes "/", and leading zeros in the port are read. Rejected cases cover
    // port 0 and ports above 65535, including one that would land on 81 if cut to 32 bits. They
    // also cover an empty or non-numeric port, an empty host, other schemes, leading blanks, a
    // missing scheme and empty text.
    const Case cases[] = {
        {"http://192.168.1.1:5000/rootDesc.xml", true, "192.168.1.1", 5000, "/rootDesc.xml"},
        {"HTTP://Router.Home/a/b?c=d", true, "Router.Home", 80, "/a/b?c=d"},
        {"hTtP://10.0.0.1", true, "10.0.0.1", 80, "/"},
        {"http://10.0.0.1:8080", true, "10.0.0.1", 8080, "/"},
        {"http://10.0.0.1:1/", true, "10.0.0.1", 1, "/"},
        {"http://10.0.0.1:65535/x", true, "10.0.0.1", 65535, "/x"},
        {"http://10.0.0.1:0080/x", true, "10.0.0.1", 80, "/x"},
        {"http://h/x:1", true, "h", 80, "/x:1"},  // a colon in the path is no port
        {"http://10.0.0.1:0/x", false, "", 0, ""},
        {"http://10.0.0.1:65536/x", false, "", 0, ""},
        {"http://10.0.0.1:4294967377/x", false, "", 0, ""},  // 2^32 + 81 must not wrap to 81
        {"http://10.0.0.1:/x", false, "", 0, ""},
        {"http://10.0.0.1:80a/x", false, "", 0, ""},
        {"http://10.0.0.1:-80/x", false, "", 0, ""},
        {"http://:80/x", false, "", 0, ""},
        {"http:///x", false, "", 0, ""},
        {"http://", false, "", 0, ""},
        {"https://10.0.0.1/x", false, "", 0, ""},
        {"ftp://10.0.0.1/x", false, "", 0, ""},
        {" http://10.0.0.1/x", false, "", 0, ""},
        {"10.0.0.1:80/x", false, "", 0, ""},
        {"", false, "", 0, ""},
    };
    // ASSERT stops at the first case whose acceptance differs, because the host, port and path
    // checks mean nothing for it.
    for (const Case& c : cases) {
        std::optional<HttpUrl> url = parseHttpUrl(c.url);
        ASSERT_EQ(url.has_value(), c.ok) << c.url;
        if (!url) continue;
        EXPECT_EQ(url->host, c.host) << c.url;
        EXPECT_EQ(url->port, c.port) << c.url;
        EXPECT_EQ(url->path, c.path) << c.url;
    }
}

TEST(UpnpUrl, TextBetweenTakesTheFirstOpeningAtOrAfterTheStartAndTheNextClosing) {
    struct Case {
        std::string text;
        std::size_t from;
        std::string expected;
    };
    const std::string open = "<a>", close = "</a>";
    // Worked example: in "x<a>one</a><a>two</a>" the first "<a>" sits at index 1. From 1 it counts
    // and gives "one"; from 2 the search moves on to the one at index 11 and gives "two". A
    // missing opening, a missing closing, or a start past the end all give the empty string.
    const Case cases[] = {
        {"x<a>one</a><a>two</a>", 0, "one"},
        {"x<a>one</a><a>two</a>", 2, "two"},   // the first opening lies before the start
        {"x<a>one</a><a>two</a>", 1, "one"},   // an opening right at the start counts
        {"</a><a>one</a>", 0, "one"},          // a closing before the opening is not used
        {"<a></a>", 0, ""},
        {"<a> spaced </a>", 0, " spaced "},    // callers trim
        {"<a>open only", 0, ""},
        {"no marks</a>", 0, ""},
        {"<a>x</a>", 50, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(textBetween(c.text, open, close, c.from), c.expected) << c.text;
}

// A description's service list, one service per pair (type, control URL),
// behind a forwarding service as real routers list it.
std::string describe(const std::vector<std::pair<std::string, std::string>>& services) {
    // Every generated description opens with a forwarding service in a serviceList of its own. The
    // parser must therefore pass over a service that is not a connection service before reaching
    // the ones under test.
    std::string text =
        "<root><device><serviceList><service><serviceType>urn:schemas-upnp-org:service:Layer3Forwarding:1"
        "</serviceType><controlURL>/l3f</controlURL></service></serviceList><serviceList>";
    // Each entry puts a serviceId between the type and the control URL, so the parser cannot rely
    // on the control URL directly following the type.
    for (const auto& [type, control] : services)
        text += "<service><serviceType>" + type + "</serviceType><serviceId>id</serviceId><controlURL>" + control +
                "</controlURL></service>";
    return text + "</serviceList></device></root>";
}

TEST(UpnpDescription, IpConnectionFirstThenPppWithTheControlUrlMadeWhole) {
    // Host and port of the description's own URL; relative control paths are joined to these.
    const HttpUrl location{"192.168.1.1", 5000, "/desc.xml"};
    struct Case {
        std::string name;
        std::string body;
        bool found;
        Gateway expected;
    };
    // The IP service wins over PPP even when PPP is listed first, and version 2 of the IP type is
    // accepted. A relative control path gains a leading slash, while a full control URL replaces
    // host and port, with 80 when it names none. Blanks around values are trimmed. An IP entry
    // with an unusable control URL (port 0 or blank) falls back to PPP, or finds nothing when
    // alone. The type match is case sensitive.
    const Case cases[] = {
        {"ip only", describe({{kWanIp, "/ctl/IP"}}), true, {"192.168.1.1", 5000, "/ctl/IP", kWanIp}},
        {"ppp only", describe({{kWanPpp, "/ctl/PPP"}}), true, {"192.168.1.1", 5000, "/ctl/PPP", kWanPpp}},
        {"ppp listed first", describe({{kWanPpp, "/ctl/PPP"}, {kWanIp, "/ctl/IP"}}), true,
         {"192.168.1.1", 5000, "/ctl/IP", kWanIp}},
        {"version 2", describe({{"urn:schemas-upnp-org:service:WANIPConnection:2", "/c"}}), true,
         {"192.168.1.1", 5000, "/c", "urn:schemas-upnp-org:service:WANIPConnection:2"}},
        {"relative", describe({{kWanIp, "ctl/IPConn"}}), true, {"192.168.1.1", 5000, "/ctl/IPConn", kWanIp}},
        {"blanks around", describe({{" \r\n" + kWanIp + "\t", "\n /ctl/IP \r\n"}}), true,
         {"192.168.1.1", 5000, "/ctl/IP", kWanIp}},
        {"full url", describe({{kWanIp, "http://10.0.0.138:49000/upnp/control"}}), true,
         {"10.0.0.138", 49000, "/upnp/control", kWanIp}},
        {"full url, upper-case scheme", describe({{kWanIp, "HTTP://10.0.0.138/c"}}), true,
         {"10.0.0.138", 80, "/c", kWanIp}},
        {"full url with port 0 falls to ppp", describe({{kWanIp, "http://10.0.0.1:0/c"}, {kWanPpp, "/ctl/PPP"}}), true,
         {"192.168.1.1", 5000, "/ctl/PPP", kWanPpp}},
        {"empty ip control falls to ppp", describe({{kWanIp, "  "}, {kWanPpp, "/ctl/PPP"}}), true,
         {"192.168.1.1", 5000, "/ctl/PPP", kWanPpp}},
        {"full url with port 0 alone", describe({{kWanIp, "http://10.0.0.1:0/c"}}), false, {}},
        {"forwarding only", describe({}), false, {}},
        {"kind in another case", describe({{"urn:schemas-upnp-org:service:wanipconnection:1", "/c"}}), false, {}},
        {"no control url", "<serviceType>" + kWanIp + "</serviceType>", false, {}},
        {"empty", "", false, {}},
    };
    for (const Case& c : cases) {
        std::optional<Gateway> g = gatewayFromDescription(c.body, location);
        ASSERT_EQ(g.has_value(), c.found) << c.name;
        if (!g) continue;
        EXPECT_EQ(g->controlHost, c.expected.controlHost) << c.name;
        EXPECT_EQ(g->controlPort, c.expected.controlPort) << c.name;
        EXPECT_EQ(g->controlPath, c.expected.controlPath) << c.name;
        EXPECT_EQ(g->serviceType, c.expected.serviceType) << c.name;
    }
}

// ---------------------------------------------------------------- discovery

TEST(UpnpDiscovery, SendsTheFourSearchesInOrderAndWaitsThreeSecondsForNoLocation) {
    FakeGatewaySetup setup;
    // The fake answers all four searches but without a LOCATION header, so there is never a
    // description to fetch.
    setup.answerTargets = {kIgd1, kIgd2, kWanIp, kWanPpp};
    setup.locationLine = "";  // answers, but names no description
    FakeGateway router(setup);
    // With no usable answer the client waits out its whole window; the bounds accept 2.9 to 3.6
    // seconds.
    sf::Clock clock;
    EXPECT_FALSE(discoverGateway(router.endpoints()));
    float waited = clock.getElapsedTime().asSeconds();
    EXPECT_GE(waited, 2.9f);
    EXPECT_LT(waited, 3.6f);
    // Every search carries MX 2 and they go out in the target order above.
    EXPECT_EQ(router.searches(), (std::vector<std::string>{search(kIgd1, 2), search(kIgd2, 2), search(kWanIp, 2),
                                                           search(kWanPpp, 2)}));
    // No description GET and no control POST were made.
    EXPECT_TRUE(router.requests().empty());
}

TEST(UpnpDiscovery, FindsTheRouterAndItsControlPointWhicheverWayItAnswers) {
    struct Case {
        std::string name;
        std::vector<std::string> answers;
        std::string locationLine;
        FakeServices services;
        std::string ipControl;
        std::string expectedType;
        std::string expectedPath;
    };
    // Cases vary which search is answered, which services the description lists, how the control
    // URL is written, and how the LOCATION header is cased and padded. Each must end on the listed
    // control point: the PPP path when only PPP is offered, the IP path otherwise.
    const Case cases[] = {
        {"answers only the ppp search", {kWanPpp}, "LOCATION: http://{host}:{port}/desc.xml", FakeServices::WanPpp,
         "/ctl/IPConn", kWanPpp, "/ctl/PPPConn"},
        {"offers both", {kIgd1}, "LOCATION: http://{host}:{port}/desc.xml", FakeServices::Both, "/ctl/IPConn", kWanIp,
         "/ctl/IPConn"},
        {"relative control url", {kIgd2}, "LOCATION: http://{host}:{port}/desc.xml", FakeServices::WanIp, "ctl/IPConn",
         kWanIp, "/ctl/IPConn"},
        {"full control url", {kIgd1}, "LOCATION: http://{host}:{port}/desc.xml", FakeServices::WanIp,
         "http://{host}:{port}/upnp/ctl", kWanIp, "/upnp/ctl"},
        {"header in lower case, value padded", {kWanIp}, "location: \t http://{host}:{port}/desc.xml  ",
         FakeServices::WanIp, "/ctl/IPConn", kWanIp, "/ctl/IPConn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGatewaySetup setup;
        setup.answerTargets = c.answers;
        setup.locationLine = c.locationLine;
        setup.services = c.services;
        setup.wanIpControlUrl = c.ipControl;
        FakeGateway router(setup);
        sf::Clock clock;
        std::optional<Gateway> g = discoverGateway(router.endpoints());
        EXPECT_LT(clock.getElapsedTime().asSeconds(), 1.6f);  // an answer cuts the wait to 1 s
        ASSERT_TRUE(g);
        EXPECT_EQ(g->serviceType, c.expectedType);
        EXPECT_EQ(g->controlHost, "127.0.0.1");
        // The port comes from the LOCATION URL, not the HTTP default.
        EXPECT_EQ(g->controlPort, router.httpPort());  // the description's own port, not 80
        EXPECT_EQ(g->controlPath, c.expectedPath);
        // The control point found is the one the router serves.
        EXPECT_TRUE(getExternalAddress(*g));
        // Exactly one POST arriving at the expected path shows the discovered gateway addresses
        // the control point the fake actually serves.
        std::vector<FakeHttpRequest> p = posts(router);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].path, c.expectedPath);
    }
}

TEST(UpnpDiscovery, ALocationOnPortZeroIsNeverFetched) {
    FakeGatewaySetup setup;
    // A LOCATION on port 0 is rejected as a URL, so no HTTP request is ever made.
    setup.locationLine = "LOCATION: http://{host}:0/desc.xml";
    FakeGateway router(setup);
    EXPECT_FALSE(discoverGateway(router.endpoints()));
    EXPECT_TRUE(router.requests().empty());
}

// A router answering all four searches names its description four times;
// a description that cannot be read is still asked for once only.
TEST(UpnpDiscovery, RepeatedLocationsAreReadOnceAndOnlyStatus200Counts) {
    FakeGatewaySetup setup;
    setup.answerTargets = {kIgd1, kIgd2, kWanIp, kWanPpp};
    // All four answers name the same location, whose fetch returns 404. Only one GET is made, and
    // the non-200 status leaves discovery without a gateway.
    setup.descriptionStatus = 404;
    FakeGateway router(setup);
    EXPECT_FALSE(discoverGateway(router.endpoints()));
    std::vector<FakeHttpRequest> r = router.requests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].method, "GET");
    EXPECT_EQ(r[0].path, "/desc.xml");
}

// ---------------------------------------------------------------- control requests

TEST(UpnpControl, PortMappingTriesTwoHoursThenForeverAndSendsTheExactRequest) {
    struct Case {
        std::string name;
        bool refuseTwoHours;
        bool refuseAll;
        bool mapped;
        std::vector<std::string> leases;
    };
    // When the two-hour lease is refused, the client retries once with lease 0. A router refusing
    // both gets exactly two attempts and the call returns false. Every attempt carries the same
    // headers and body apart from the lease.
    const Case cases[] = {
        {"accepts two hours", false, false, true, {"7200"}},
        {"permanent leases only", true, false, true, {"7200", "0"}},
        {"refuses everything", false, true, false, {"7200", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGatewaySetup setup;
        setup.refuseTwoHourLease = c.refuseTwoHours;
        setup.refuseEveryMapping = c.refuseAll;
        FakeGateway router(setup);
        EXPECT_EQ(addPortMapping(gatewayOf(router), 47778, "192.168.1.20"), c.mapped);
        std::vector<FakeHttpRequest> p = posts(router);
        ASSERT_EQ(p.size(), c.leases.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].path, "/ctl/IPConn");
            // The content type and the quoted SOAPAction header are compared as exact strings.
            EXPECT_EQ(p[i].contentType, "text/xml; charset=\"utf-8\"");
            EXPECT_EQ(p[i].soapAction, "\"" + kWanIp + "#AddPortMapping\"");
            EXPECT_EQ(p[i].body, envelope("AddPortMapping", kWanIp, mappingArguments(c.leases[i])));
        }
    }
}

TEST(UpnpControl, ExternalAddressIsKnownZeroWhenItDoesNotReadAsAnAddress) {
    struct Case {
        std::string answer;
        int status;
        std::optional<std::uint32_t> expected;
    };
    // A 200 answer whose trimmed text reads as a dotted address gives that number. Text that does
    // not read (empty, a name, three parts) gives a known zero, the same as an all-zero address. A
    // non-200 status gives no value at all.
    const Case cases[] = {
        {"100.64.3.4", 200, dotted("100.64.3.4")},
        {"192.168.1.2", 200, dotted("192.168.1.2")},
        {" \r\n81.2.3.4\t", 200, dotted("81.2.3.4")},
        {"0.0.0.0", 200, 0u},
        {"", 200, 0u},
        {"localhost", 200, 0u},  // never looked up as a name
        {"1.2.3", 200, 0u},
        {"100.64.3.4", 500, std::nullopt},
        {"100.64.3.4", 401, std::nullopt},
    };
    for (const Case& c : cases) {
        FakeGatewaySetup setup;
        setup.externalAddress = c.answer;
        setup.externalStatus = c.status;
        FakeGateway router(setup);
        EXPECT_EQ(getExternalAddress(gatewayOf(router)), c.expected) << "'" << c.answer << "' " << c.status;
        std::vector<FakeHttpRequest> p = posts(router);
        // One POST per lookup, with an empty argument list in the envelope.
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].soapAction, "\"" + kWanIp + "#GetExternalIPAddress\"");
        EXPECT_EQ(p[0].body, envelope("GetExternalIPAddress", kWanIp, ""));
    }
}

TEST(UpnpControl, DeletingAMappingNamesTheServiceTypeOfTheGateway) {
    FakeGateway router;
    // A PPP gateway: deletion must take the path and the service type from the gateway rather than
    // assume the IP service.
    Gateway ppp{router.address(), router.httpPort(), "/ctl/PPPConn", kWanPpp};
    deletePortMapping(ppp, 47780);
    std::vector<FakeHttpRequest> p = posts(router);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].path, "/ctl/PPPConn");
    EXPECT_EQ(p[0].contentType, "text/xml; charset=\"utf-8\"");
    EXPECT_EQ(p[0].soapAction, "\"" + kWanPpp + "#DeletePortMapping\"");
    // Deletion sends only remote host, external port and protocol, with no internal client or
    // lease.
    EXPECT_EQ(p[0].body,
              envelope("DeletePortMapping", kWanPpp,
                       "<NewRemoteHost></NewRemoteHost><NewExternalPort>47780</NewExternalPort>"
                       "<NewProtocol>TCP</NewProtocol>"));
}

TEST(UpnpControl, ARouterThatIsGoneMapsNothingAndKnowsNoAddress) {
    // Nothing answers on this port, so mapping reports false and the address lookup gives no
    // value; deletion returns nothing, and the test only needs it to return.
    Gateway gone{"127.0.0.1", freeTcpPort(), "/ctl/IPConn", kWanIp};
    EXPECT_FALSE(addPortMapping(gone, 47777, "192.168.1.20"));
    EXPECT_FALSE(getExternalAddress(gone));
    deletePortMapping(gone, 47777);  // quietly nothing
}

// ---------------------------------------------------------------- upstream probe

// Two boxes on one SSDP port: the home router on 127.0.0.1, the box in front
// of it on 127.0.0.2.
TEST(UpnpProbe, FindsTheBoxInFrontAndNeverAsksTheOwnRouter) {
    // Both fakes share one SSDP port on different loopback addresses, and the probe is given both
    // addresses to try.
    FakeGateway home;
    FakeGatewaySetup upstreamSetup;
    upstreamSetup.address = "127.0.0.2";
    upstreamSetup.ssdpPort = home.ssdpPort();
    FakeGateway upstream(upstreamSetup);
    NetEndpoints e = home.endpoints();
    e.upstreamProbeAddresses = {"127.0.0.1", "127.0.0.2"};

    // The second argument is the own router's address, which the probe skips. The box in front
    // gets a single search for the version 1 gateway device with MX 1, and the home fake hears
    // nothing.
    std::optional<Gateway> g = probeUpstream(e, "127.0.0.1");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->controlHost, "127.0.0.2");
    EXPECT_EQ(g->controlPort, upstream.httpPort());
    EXPECT_EQ(g->serviceType, kWanIp);
    EXPECT_TRUE(home.searches().empty());
    EXPECT_EQ(upstream.searches(), std::vector<std::string>{search(kIgd1, 1)});
}

TEST(UpnpProbe, TheOwnRouterIsNeverTheAnswer) {
    {
        // When the own router is at the fake's address, the fake receives no search and no
        // request, and the probe gives up within two seconds.
        SCOPED_TRACE("own router's address is not searched");
        FakeGateway router;
        sf::Clock clock;
        EXPECT_FALSE(probeUpstream(router.endpoints(), "127.0.0.1"));
        EXPECT_LT(clock.getElapsedTime().asSeconds(), 2.f);
        EXPECT_TRUE(router.searches().empty());
        EXPECT_TRUE(router.requests().empty());
    }
    {
        // The search is sent, but the reply comes from the own router's address, so it is dropped
        // before any description is fetched.
        SCOPED_TRACE("an answer coming from the own router's address is ignored");
        FakeGatewaySetup setup;
        setup.replyFrom = "127.0.0.9";
        FakeGateway router(setup);
        EXPECT_FALSE(probeUpstream(router.endpoints(), "127.0.0.9"));
        EXPECT_EQ(router.searches().size(), 1u);
        EXPECT_TRUE(router.requests().empty());
    }
    {
        // The same fake is found once the own router is elsewhere, which ties the first block's
        // empty result to the exclusion alone.
        SCOPED_TRACE("the same box is found when the own router is elsewhere");
        FakeGateway router;
        std::optional<Gateway> g = probeUpstream(router.endpoints(), "192.168.1.1");
        ASSERT_TRUE(g);
        EXPECT_EQ(g->controlHost, "127.0.0.1");
    }
}

TEST(UpnpProbe, AnswersWithoutAUsableDescriptionAreSkipped) {
    // Three boxes share one SSDP port: one answers without a LOCATION, one serves its description
    // with status 500, and one is usable.
    FakeGatewaySetup silent;
    silent.address = "127.0.0.2";
    silent.locationLine = "";
    FakeGateway noLocation(silent);
    FakeGatewaySetup broken;
    broken.address = "127.0.0.3";
    broken.ssdpPort = noLocation.ssdpPort();
    broken.descriptionStatus = 500;
    FakeGateway badDescription(broken);
    FakeGatewaySetup good;
    good.address = "127.0.0.4";
    good.ssdpPort = noLocation.ssdpPort();
    good.answerDelayMs = 300;  // speaks last, so the others are read first
    FakeGateway upstream(good);
    NetEndpoints e = upstream.endpoints();
    e.upstreamProbeAddresses = {"127.0.0.2", "127.0.0.3", "127.0.0.4"};

    // The probe must pass over the first two and return the third, even though the third answers
    // last.
    std::optional<Gateway> g = probeUpstream(e, "192.168.1.1");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->controlHost, "127.0.0.4");
    // The broken description was fetched once and not retried.
    EXPECT_EQ(badDescription.requests().size(), 1u);  // asked, and passed over
}

// ---------------------------------------------------------------- public address

TEST(UpnpPublicAddress, ReadsADottedAddressFromTheServiceOrNothing) {
    struct Case {
        int status;
        std::string body;
        std::optional<std::uint32_t> expected;
    };
    // A 200 body is trimmed and read as a dotted address. Non-200 statuses, HTML, empty text, a
    // name, or five parts give no value.
    const Case cases[] = {
        {200, "203.0.113.9", dotted("203.0.113.9")},
        {200, "\r\n 203.0.113.9 \n", dotted("203.0.113.9")},
        {500, "203.0.113.9", std::nullopt},
        {404, "", std::nullopt},
        {200, "<html>busy</html>", std::nullopt},
        {200, "", std::nullopt},
        {200, "localhost", std::nullopt},
        {200, "203.0.113.9.1", std::nullopt},
    };
    for (const Case& c : cases) {
        FakeGatewaySetup setup;
        setup.publicStatus = c.status;
        setup.publicBody = c.body;
        FakeGateway service(setup);
        EXPECT_EQ(fetchPublicAddress(service.endpoints()), c.expected) << c.status << " '" << c.body << "'";
        std::vector<FakeHttpRequest> r = service.requests();
        // Each lookup makes exactly one GET to the service's path.
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].method, "GET");
        EXPECT_EQ(r[0].path, "/ip");
    }
}

TEST(UpnpPublicAddress, NothingFromAnUnusableUrlOrAServiceThatIsGone) {
    NetEndpoints e;
    // An https scheme, port 0, a missing scheme and empty text all give no address.
    for (const std::string url : {"https://127.0.0.1/ip", "http://127.0.0.1:0/ip", "127.0.0.1/ip", ""}) {
        e.publicAddressUrl = url;
        EXPECT_FALSE(fetchPublicAddress(e)) << url;
    }
    // A port with nothing listening also gives no address.
    e.publicAddressUrl = "http://127.0.0.1:" + std::to_string(freeTcpPort()) + "/ip";
    EXPECT_FALSE(fetchPublicAddress(e));
}

}  // namespace
