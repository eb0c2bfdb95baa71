// The router client's HTTP: answers read as they arrive within their
// limits, requests that go out as they always have, and exchanges with
// broken or hostile boxes that end by their deadlines without holding
// memory, threads or sockets.
#include <SFML/System/Clock.hpp>

#include "fake_gateway.h"
#include "net/host_lookup.h"
#include "net/http_reply.h"
#include "net/upnp.h"
#include "net_fixture.h"
#include "process_counts.h"

namespace {

// The service type is used to build the Gateway and also appears in the expected soapaction
// header.
const std::string kWanIp = "urn:schemas-upnp-org:service:WANIPConnection:1";

// Feeds the reply in pieces of the given size, then calls endReply as a connection close, and
// returns the body or nullopt. For a 10-byte reply with pieces of 4, it feeds 4, 4 and 2 bytes.
std::optional<std::string> readWhole(const std::string& reply, std::size_t limit, std::size_t piece) {
    HttpReplyReader reader;
    reader.bodyLimit = limit;
    for (std::size_t at = 0; at < reply.size(); at += piece)
        feedReply(reader, reply.data() + at, std::min(piece, reply.size() - at));
    endReply(reader);
    return replyBody(reader);
}

// The cases show the reader's rules: bytes past a Content-Length are ignored; header names match
// in any case; bare line feeds are accepted; chunk extensions and trailers are skipped; chunked
// framing overrides Content-Length; any status other than a three-digit 200 gives nullopt; the
// version must look like HTTP/x.y; and a head over kHttpHeadLimit is refused.
TEST(HttpReply, BodiesBySizeInChunksOrToTheCloseAndNeverPastTheLimit) {
    struct Case {
        std::string name;
        std::string reply;
        std::size_t limit;
        std::optional<std::string> body;
    };
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const Case cases[] = {
        {"sized", ok + "Content-Length: 5\r\n\r\nhello", 64, "hello"},
        {"sized, bytes after it ignored", ok + "content-length: 5\r\n\r\nhello world", 64, "hello"},
        {"any case, bare line feeds", "http/1.0 200 ok\nCONTENT-LENGTH:2\n\nhi", 64, "hi"},
        {"empty", ok + "Content-Length: 0\r\n\r\n", 64, ""},
        {"exactly the limit", ok + "Content-Length: 4\r\n\r\nabcd", 4, "abcd"},
        {"one over the limit", ok + "Content-Length: 5\r\n\r\nabcde", 4, std::nullopt},
        {"cut short", ok + "Content-Length: 10\r\n\r\nhello", 64, std::nullopt},
        {"bad length", ok + "Content-Length: 5x\r\n\r\nhello", 64, std::nullopt},
        {"chunked", ok + "Transfer-Encoding: chunked\r\n\r\n5;name=v\r\nhello\r\na\r\n0123456789\r\n0\r\nX-T: 1\r\n\r\n",
         64, "hello0123456789"},
        {"chunked, upper-case hex", ok + "transfer-encoding: Chunked\r\n\r\nA\r\n0123456789\r\n0\r\n\r\n", 64,
         "0123456789"},
        {"chunked wins over a length", ok + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n",
         64, "ab"},
        {"chunked up to the limit", ok + "Transfer-Encoding: chunked\r\n\r\n2\r\nab\r\n2\r\ncd\r\n0\r\n\r\n", 4, "abcd"},
        {"chunked past the limit", ok + "Transfer-Encoding: chunked\r\n\r\n2\r\nab\r\n3\r\ncde\r\n0\r\n\r\n", 4,
         std::nullopt},
        {"chunk not closed by a line end", ok + "Transfer-Encoding: chunked\r\n\r\n2\r\nabX\r\n0\r\n\r\n", 64,
         std::nullopt},
        {"chunk size not hex", ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\nab\r\n0\r\n\r\n", 64, std::nullopt},
        {"chunks cut short", ok + "Transfer-Encoding: chunked\r\n\r\n5\r\nhel", 64, std::nullopt},
        {"to the close", "HTTP/1.0 200 OK\r\n\r\nall of it", 64, "all of it"},
        {"to the close, past the limit", "HTTP/1.0 200 OK\r\n\r\nall of it", 4, std::nullopt},
        {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno", 64, std::nullopt},
        {"server error", "HTTP/1.1 500 Internal Server Error\r\n\r\n", 64, std::nullopt},
        {"a longer code", "HTTP/1.1 2000 OK\r\nContent-Length: 2\r\n\r\nhi", 64, std::nullopt},
        {"no version", "HTTX/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", 64, std::nullopt},
        {"short version", "HTTP/1 200 OK\r\nContent-Length: 2\r\n\r\nhi", 64, std::nullopt},
        {"head never ends", ok + "Content-Length: 2\r\n", 64, std::nullopt},
        {"head over the limit", ok + "X-Pad: " + std::string(kHttpHeadLimit, 'p') + "\r\nContent-Length: 2\r\n\r\nhi",
         64, std::nullopt},
        {"nothing", "", 64, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case is read twice, in one piece and a byte at a time, so the result cannot depend
        // on how reads are split.
        EXPECT_EQ(readWhole(c.reply, c.limit, c.reply.size() + 1), c.body) << c.name;
        EXPECT_EQ(readWhole(c.reply, c.limit, 1), c.body) << c.name << ", a byte at a time";
    }
}

// A status line other than 200 finishes the reader at once, without waiting for the head or body.
TEST(HttpReply, AnAnswerOtherThan200IsDoneAtItsStatusLine) {
    HttpReplyReader reader;
    reader.bodyLimit = 64;
    const std::string line = "HTTP/1.1 403 Forbidden\r\n";
    feedReply(reader, line.data(), line.size());
    EXPECT_TRUE(replyFinished(reader));
    EXPECT_FALSE(replyBody(reader));
}

// A body without end is refused once it passes the limit, and the reader
// has held no more than the limit and one read's worth.
TEST(HttpReply, AnEndlessBodyHoldsNoMoreThanTheLimit) {
    // With a 64 KiB limit and 4096-byte blocks, 16 blocks fill the limit exactly and the 17th
    // passes it. The loop should stop there, long before 1000 blocks, and the bound is checked
    // after every feed.
    HttpReplyReader reader;
    reader.bodyLimit = 64 * 1024;
    const std::string head = "HTTP/1.0 200 OK\r\n\r\n", block(4096, 'x');
    feedReply(reader, head.data(), head.size());
    for (int i = 0; i < 1000 && !replyFinished(reader); ++i) {
        feedReply(reader, block.data(), block.size());
        EXPECT_LE(reader.body.size() + reader.pending.size(), reader.bodyLimit + block.size());
    }
    EXPECT_TRUE(replyFinished(reader));
    EXPECT_FALSE(replyBody(reader));
}

// What routers have always been sent: HTTP/1.0, the field names in lower
// case in alphabetical order.
TEST(HttpWire, RequestsGoOutAsTheyAlwaysHave) {
    // The description GET and the control POST are recorded and compared byte for byte with the
    // expected text.
    FakeGateway router;
    ASSERT_TRUE(gatewayAtLocation(router.url("/desc.xml")));
    ASSERT_TRUE(getExternalAddress(Gateway{router.address(), router.httpPort(), "/ctl/IPConn", kWanIp}));
    std::vector<FakeHttpRequest> r = router.requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].raw,
              "GET /desc.xml HTTP/1.0\r\ncontent-length: 0\r\nfrom: user@sfml-dev.org\r\nhost: 127.0.0.1\r\n"
              "user-agent: libsfml-network/2.x\r\n\r\n");
    // The content-length is built from the body the router received, so only the framing and field
    // order are pinned down, not the SOAP body.
    EXPECT_EQ(r[1].raw, "POST /ctl/IPConn HTTP/1.0\r\ncontent-length: " + std::to_string(r[1].body.size()) +
                            "\r\ncontent-type: text/xml; charset=\"utf-8\"\r\nfrom: user@sfml-dev.org\r\n"
                            "host: 127.0.0.1\r\nsoapaction: \"" + kWanIp + "#GetExternalIPAddress\"\r\n"
                            "user-agent: libsfml-network/2.x\r\n\r\n" + r[1].body);
}

// A dotted address needs no time at all; a name is asked of the resolver
// (here it comes from the hosts file), and never once the job is cancelled.
TEST(HostLookup, NamesAreAskedForOnlyWhileThereIsTime) {
    using std::chrono::milliseconds;
    // A dotted address resolves even with a zero deadline; 0x7F000009 is 127 shifted into the top
    // byte plus 9.
    EXPECT_EQ(lookUpHost("127.0.0.9", deadlineIn(milliseconds(0)), nullptr), 0x7F000009u);
    EXPECT_EQ(lookUpHost("localhost", deadlineIn(milliseconds(2000)), nullptr), 0x7F000001u);
    // A set cancel flag or a deadline already reached means a name gets no answer, even one in the
    // hosts file.
    CancelFlag cancelled{true};
    EXPECT_FALSE(lookUpHost("localhost", deadlineIn(milliseconds(2000)), &cancelled));
    EXPECT_FALSE(lookUpHost("localhost", deadlineIn(milliseconds(0)), nullptr));

    FakeGateway service;
    NetEndpoints e = service.endpoints();
    // The page URL uses the name localhost, so fetchPublicAddress has to resolve it before
    // connecting.
    e.publicAddressUrl = "http://localhost:" + std::to_string(service.httpPort()) + "/ip";
    EXPECT_EQ(fetchPublicAddress(e), 0xCB007109u);  // 203.0.113.9
}

enum class Exchange { Description, Control, PublicAddress };

// Gives the deadline for each exchange in seconds: description 3, control 4, and public-address
// page 6.
float deadlineOf(Exchange e) { return e == Exchange::Description ? 3.f : e == Exchange::Control ? 4.f : 6.f; }

// Runs one exchange against the fake router and reports whether the client call produced a value.
bool exchangeWith(const FakeGateway& router, Exchange e) {
    switch (e) {
        case Exchange::Description: return gatewayAtLocation(router.url("/desc.xml")).has_value();
        case Exchange::Control:
            return getExternalAddress(Gateway{router.address(), router.httpPort(), "/ctl/IPConn", kWanIp}).has_value();
        case Exchange::PublicAddress: return fetchPublicAddress(router.endpoints()).has_value();
    }
    // This is reached only for a value outside the three enumerators.
    return false;
}

// Every exchange ends by its deadline (3 s, 4 s, 6 s) whatever the box does;
// an answer over its limit (64 KiB, the address page 4 KiB) is refused
// however it is framed, one at the limit is taken; and nothing is left
// behind: no memory to speak of, no thread, no socket.
TEST(HttpBounds, EveryExchangeEndsByItsDeadlineWithinItsLimits) {
    struct Case {
        std::string name;
        Exchange exchange;
        HttpManner manner;
        std::size_t padTo;
        int pauseMs;
        bool succeeds;
    };
    // The limits are tested at their edges: 64 KiB and 4096 bytes are taken while one byte more is
    // refused, under Sized, Chunked and ToClose framing. A 1.5 s late answer stays within the 3 s
    // description deadline; the control answer at a byte every 100 ms is expected to fail.
    const Case cases[] = {
        {"description without end", Exchange::Description, HttpManner::Endless, 0, 0, false},
        {"control answer without end", Exchange::Control, HttpManner::Endless, 0, 0, false},
        {"address page without end", Exchange::PublicAddress, HttpManner::Endless, 0, 0, false},
        {"description never comes", Exchange::Description, HttpManner::Silent, 0, 0, false},
        {"address page never comes", Exchange::PublicAddress, HttpManner::Silent, 0, 0, false},
        {"control answer a byte every 100 ms", Exchange::Control, HttpManner::Trickle, 0, 100, false},
        {"description after 1.5 s", Exchange::Description, HttpManner::Late, 0, 1500, true},
        {"description of 64 KiB", Exchange::Description, HttpManner::Sized, 64 * 1024, 0, true},
        {"description one byte over", Exchange::Description, HttpManner::Sized, 64 * 1024 + 1, 0, false},
        {"address page of 4 KiB", Exchange::PublicAddress, HttpManner::Sized, 4096, 0, true},
        {"address page one byte over", Exchange::PublicAddress, HttpManner::Sized, 4097, 0, false},
        {"description in chunks", Exchange::Description, HttpManner::Chunked, 0, 0, true},
        {"control answer over 64 KiB in chunks", Exchange::Control, HttpManner::Chunked, 64 * 1024 + 1, 0, false},
        {"control answer to the close", Exchange::Control, HttpManner::ToClose, 0, 0, true},
        {"address page over 4 KiB to the close", Exchange::PublicAddress, HttpManner::ToClose, 4097, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGatewaySetup setup;
        setup.manner = c.manner;
        setup.padTo = c.padTo;
        setup.pauseMs = c.pauseMs;
        // A fresh router per case keeps one case's manner, padding and recorded requests from
        // reaching the next.
        FakeGateway router(setup);
        ProcessHoldings before;
        long sizeBefore = memoryKib("VmRSS");
        // Resident size is taken before, and the peak mark is reset. The peak during the exchange
        // minus that earlier size must stay within 4 MiB, since both values are in KiB.
        restartPeakMemory();
        sf::Clock clock;
        EXPECT_EQ(exchangeWith(router, c.exchange), c.succeeds);
        float took = clock.getElapsedTime().asSeconds();
        // One second of slack past each deadline covers scheduling and teardown.
        EXPECT_LE(took, deadlineOf(c.exchange) + 1.f);
        EXPECT_LE(memoryKib("VmHWM") - sizeBefore, 4 * 1024);
        // Within a second of the exchange ending, the process's threads and sockets must be back
        // to the counts taken before it.
        EXPECT_TRUE(backTo(before, sf::seconds(1)));
    }
}

}  // namespace
