#pragma once
#include <SFML/Network/TcpListener.hpp>
#include <SFML/Network/TcpSocket.hpp>
#include <SFML/Network/UdpSocket.hpp>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/endpoints.h"

// A home router in the test process, on a loopback address: it answers SSDP
// searches over UDP and serves its device description, the three control
// actions the game uses and a public-address page over HTTP. What it does is
// fixed at construction; what it was sent is recorded for the tests. Both
// of its threads stop in the destructor, and a connection it holds ends
// when the other side closes it.

enum class FakeServices { WanIp, WanPpp, Both };

// How it answers over HTTP: with a Content-Length, in chunks, up to the
// close; or as a broken or hostile box would: a body without end, nothing at
// all after reading the request, the whole answer a byte at a time, or the
// answer only after a pause.
enum class HttpManner { Sized, Chunked, ToClose, Endless, Silent, Trickle, Late };

struct FakeGatewaySetup {
    std::string address = "127.0.0.1";  // where it listens (any 127.x.y.z)
    std::uint16_t ssdpPort = 0;          // 0: a free one
    std::string replyFrom;               // answer searches from this address instead
    // The searches it answers (the ST of the M-SEARCH).
    std::vector<std::string> answerTargets = {"urn:schemas-upnp-org:device:InternetGatewayDevice:1"};
    // The location line of its answers; "{host}" and "{port}" become its
    // address and HTTP port. Empty: answers without a location.
    std::string locationLine = "LOCATION: http://{host}:{port}/desc.xml";
    int answerDelayMs = 0;  // a slow box: waits this long before answering
    int descriptionStatus = 200;  // for GET /desc.xml
    FakeServices services = FakeServices::WanIp;
    // Control URLs in the description ("{host}"/"{port}" filled in as above).
    std::string wanIpControlUrl = "/ctl/IPConn";
    std::string wanPppControlUrl = "/ctl/PPPConn";
    bool refuseTwoHourLease = false;  // AddPortMapping with lease 7200 gets 500
    bool refuseEveryMapping = false;
    int externalStatus = 200;  // for GetExternalIPAddress
    std::string externalAddress = "100.64.3.4";
    int publicStatus = 200;  // for GET /ip
    std::string publicBody = "203.0.113.9";
    HttpManner manner = HttpManner::Sized;
    // Only requests for this path or SOAP action get `manner` (the rest are
    // Sized); empty: all.
    std::string mannerFor;
    std::size_t padTo = 0;   // bodies are padded with blanks up to this many bytes
    int pauseMs = 100;       // Trickle: between bytes; Late: before the answer
};

struct FakeHttpRequest {
    std::string method;
    std::string path;
    std::string contentType;  // the Content-Type header's value
    std::string soapAction;   // the SOAPAction header's value, quotes and all
    std::string body;
    std::string raw;  // the whole request as it came
};

class FakeGateway {
public:
    explicit FakeGateway(FakeGatewaySetup setup = {});
    ~FakeGateway();
    FakeGateway(const FakeGateway&) = delete;
    FakeGateway& operator=(const FakeGateway&) = delete;

    std::uint16_t ssdpPort() const { return ssdpPort_; }
    std::uint16_t httpPort() const { return httpPort_; }
    const std::string& address() const { return setup_.address; }
    // "http://ADDRESS:HTTPPORT" + path.
    std::string url(const std::string& path) const;
    // Searches, probe list and public-address page all on this box.
    NetEndpoints endpoints() const;

    std::vector<std::string> searches() const;  // every datagram received, in order
    std::vector<FakeHttpRequest> requests() const;  // every HTTP request, in order

private:
    void runSsdp();
    void runHttp();
    void answerSearch(const std::string& datagram, const sf::IpAddress& sender, unsigned short senderPort);
    void serve(sf::TcpSocket& client);
    void respond(sf::TcpSocket& client, HttpManner manner, const std::string& head, const std::string& body);
    std::string filledIn(const std::string& text) const;

    FakeGatewaySetup setup_;
    sf::UdpSocket ssdp_;
    sf::UdpSocket replier_;
    bool separateReplier_ = false;
    sf::TcpListener listener_;
    std::uint16_t ssdpPort_ = 0;
    std::uint16_t httpPort_ = 0;

    mutable std::mutex mutex_;
    std::vector<std::string> searches_;
    std::vector<FakeHttpRequest> requests_;

    std::atomic<bool> stop_{false};
    std::thread ssdpThread_;
    std::thread httpThread_;
};
