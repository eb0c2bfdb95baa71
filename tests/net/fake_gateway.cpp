/*
 * Imitates a UPnP internet gateway on local sockets for networking tests. The constructor binds a
 * UDP socket for SSDP searches and a TCP listener for HTTP, then starts one thread for each. The
 * SSDP thread records every datagram and answers only the search targets it is configured with.
 * The HTTP thread serves one client at a time: it reads a complete request, records it, and
 * answers with the device description, the public-address page, or a SOAP action. The answer is
 * sent in a configurable manner: well formed, chunked, never ending, silent, trickled or late. The
 * recorded searches and requests are shared with the test thread under mutex_. The stop_ flag ends
 * both polling loops, and the destructor sets it and joins both threads.
 */
#include "fake_gateway.h"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

// Both threads poll their non-blocking sockets and sleep 2 ms between empty polls, so stop_ is
// noticed within a few milliseconds.
const sf::Time kPoll = sf::milliseconds(2);
// A client that has not sent a complete request within 2 s is dropped without an answer.
const sf::Time kClientTimeLimit = sf::seconds(2);
constexpr std::size_t kChunkSize = 1000;
// The Endless manner sends the body in 16 KiB blocks.
constexpr std::size_t kEndlessBlock = 16 * 1024;

std::string lowerCase(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The value of a header line in a request or SSDP datagram, any case.
std::string headerValue(const std::string& head, const std::string& name) {
    std::string lower = lowerCase(head);
    // The header must follow a newline, so the first line of a request or datagram (its request
    // line) is never matched as a header.
    std::size_t at = lower.find("\n" + lowerCase(name) + ":");
    if (at == std::string::npos) return "";
    // The value starts after the newline, the name and the colon, which is name length + 2
    // characters past the match.
    std::size_t start = at + name.size() + 2;
    return trimmed(head.substr(start, head.find('\n', start) - start));
}

std::string service(const std::string& kind, const std::string& controlUrl) {
    return "<service><serviceType>urn:schemas-upnp-org:service:" + kind +
           ":1</serviceType><serviceId>urn:upnp-org:serviceId:" + kind + "1</serviceId><controlURL>" + controlUrl +
           "</controlURL><eventSubURL>/evt/" + kind + "</eventSubURL><SCPDURL>/" + kind +
           ".xml</SCPDURL></service>\r\n";
}

// A gateway as routers describe it: the forwarding service first, the WAN
// connection services two devices deeper, PPP listed before IP.
std::string description(FakeServices services, const std::string& ipControl, const std::string& pppControl) {
    std::string connections;
    // FakeServices::WanIp lists only the IP service, FakeServices::WanPpp lists only the PPP
    // service, and any other value lists both with PPP first.
    if (services != FakeServices::WanIp) connections += service("WANPPPConnection", pppControl);
    if (services != FakeServices::WanPpp) connections += service("WANIPConnection", ipControl);
    return "<?xml version=\"1.0\"?>\r\n<root xmlns=\"urn:schemas-upnp-org:device-1-0\">\r\n"
           "<device><deviceType>urn:schemas-upnp-org:device:InternetGatewayDevice:1</deviceType>"
           "<friendlyName>Fake Router</friendlyName><serviceList>\r\n" +
           service("Layer3Forwarding", "/ctl/L3F") +
           "</serviceList><deviceList><device>"
           "<deviceType>urn:schemas-upnp-org:device:WANDevice:1</deviceType><deviceList><device>"
           "<deviceType>urn:schemas-upnp-org:device:WANConnectionDevice:1</deviceType><serviceList>\r\n" +
           connections + "</serviceList></device></deviceList></device></deviceList></device></root>\r\n";
}

std::string soapAnswer(const std::string& action, const std::string& arguments) {
    return "<?xml version=\"1.0\"?>\r\n<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<s:Body><u:" +
           action + "Response xmlns:u=\"urn:schemas-upnp-org:service:WANIPConnection:1\">" + arguments + "</u:" +
           action + "Response></s:Body></s:Envelope>\r\n";
}

struct Answer {
    int status = 404;
    std::string body;
};

Answer soapRoute(const FakeGatewaySetup& setup, const FakeHttpRequest& request) {
    std::string action = request.soapAction;
    action.erase(std::remove(action.begin(), action.end(), '"'), action.end());
    // The quotes are dropped and everything up to '#' is cut. With no '#', npos + 1 wraps to 0, so
    // the whole value is kept.
    action = action.substr(action.find('#') + 1);
    if (action == "AddPortMapping") {
        // A two-hour lease is found by an exact text match on 7200 in the request body.
        bool twoHours = request.body.find("<NewLeaseDuration>7200</NewLeaseDuration>") != std::string::npos;
        // Refused mappings get HTTP 500 with UPnP error 725.
        if (setup.refuseEveryMapping || (setup.refuseTwoHourLease && twoHours))
            return {500, "<errorCode>725</errorCode><errorDescription>OnlyPermanentLeasesSupported</errorDescription>"};
        return {200, soapAnswer(action, "")};
    }
    if (action == "GetExternalIPAddress")
        return {setup.externalStatus,
                soapAnswer(action, "<NewExternalIPAddress>" + setup.externalAddress + "</NewExternalIPAddress>")};
    if (action == "DeletePortMapping") return {200, soapAnswer(action, "")};
    // Any other SOAP action gets HTTP 500 with error code 401.
    return {500, "<errorCode>401</errorCode>"};
}

std::string statusLine(int status) {
    // Any status other than 200 gets the reason phrase " Error".
    return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Error") + "\r\n";
}

// The request is whole once its head has ended and Content-Length bytes follow.
bool requestComplete(const std::string& text) {
    std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    // Only the head, including its last CRLF, is searched. A missing Content-Length means the
    // request ends with the head.
    std::string length = headerValue(text.substr(0, headEnd + 2), "content-length");
    return text.size() >= headEnd + 4 + (length.empty() ? 0 : std::stoul(length));
}

FakeHttpRequest parseRequest(const std::string& text) {
    FakeHttpRequest request;
    std::size_t headEnd = text.find("\r\n\r\n");
    std::string head = text.substr(0, headEnd + 2);
    std::string firstLine = head.substr(0, head.find("\r\n"));
    std::size_t space = firstLine.find(' ');
    request.method = firstLine.substr(0, space);
    // The path is the text between the first and second spaces of the request line, for example
    // "/desc.xml" from "GET /desc.xml HTTP/1.1".
    request.path = firstLine.substr(space + 1, firstLine.find(' ', space + 1) - space - 1);
    request.contentType = headerValue(head, "content-type");
    request.soapAction = headerValue(head, "soapaction");
    request.body = text.substr(headEnd + 4);
    request.raw = text;
    return request;
}

std::string chunkedBody(const std::string& body) {
    std::string text;
    // The body is split into pieces of at most 1000 bytes, each preceded by its size in hex. A
    // 2500-byte body gives the sizes 3e8, 3e8 and 1f4, then the closing zero-size chunk.
    for (std::size_t at = 0; at < body.size(); at += kChunkSize) {
        std::string piece = body.substr(at, kChunkSize);
        char size[16];
        std::snprintf(size, sizeof size, "%zx", piece.size());
        text += std::string(size) + "\r\n" + piece + "\r\n";
    }
    return text + "0\r\n\r\n";
}

// Sends all of it unless the other side goes away (or the fake stops).
bool sendAll(sf::TcpSocket& client, const std::string& bytes, const std::atomic<bool>& stop) {
    std::size_t done = 0;
    while (done < bytes.size() && !stop) {
        std::size_t sent = 0;
        sf::Socket::Status status = client.send(bytes.data() + done, bytes.size() - done, sent);
        done += sent;
        // NotReady and Partial both mean the socket can take more later, so the loop waits and
        // resends from `done`.
        if (status == sf::Socket::NotReady || status == sf::Socket::Partial) sf::sleep(kPoll);
        else if (status != sf::Socket::Done) return false;
    }
    // The result is true only if every byte went out. If stop_ ends the loop early, the result is
    // false.
    return done == bytes.size();
}

void untilClosed(sf::TcpSocket& client, const std::atomic<bool>& stop) {
    char chunk[256];
    std::size_t got = 0;
    while (!stop) {
        // Received bytes are thrown away, and the loop ends once the peer disconnects, an error
        // occurs, or stop_ is set.
        sf::Socket::Status status = client.receive(chunk, sizeof chunk, got);
        if (status == sf::Socket::NotReady) sf::sleep(kPoll);
        else if (status != sf::Socket::Done) return;
    }
}

}  // namespace

FakeGateway::FakeGateway(FakeGatewaySetup setup) : setup_(std::move(setup)) {
    sf::IpAddress own(setup_.address);
    // An ssdpPort of 0 lets SFML choose a free port, and the port actually used is read back into
    // ssdpPort_.
    ssdp_.bind(setup_.ssdpPort == 0 ? sf::Socket::AnyPort : setup_.ssdpPort, own);
    ssdp_.setBlocking(false);
    ssdpPort_ = ssdp_.getLocalPort();
    // When replyFrom is set, answers go out from a second socket on that address, so the reply
    // comes from a different sender than the one the search was sent to.
    separateReplier_ = !setup_.replyFrom.empty();
    if (separateReplier_) replier_.bind(sf::Socket::AnyPort, sf::IpAddress(setup_.replyFrom));
    // Port 0 lets the system choose a free port, which is read back into httpPort_ for url() and
    // filledIn().
    listener_.listen(0, own);
    listener_.setBlocking(false);
    httpPort_ = listener_.getLocalPort();
    // Both threads are started last, after every socket and port field they read has been set.
    ssdpThread_ = std::thread([this] { runSsdp(); });
    httpThread_ = std::thread([this] { runHttp(); });
}

FakeGateway::~FakeGateway() {
    stop_ = true;
    ssdpThread_.join();
    httpThread_.join();
}

std::string FakeGateway::url(const std::string& path) const {
    return "http://" + setup_.address + ":" + std::to_string(httpPort_) + path;
}

NetEndpoints FakeGateway::endpoints() const {
    NetEndpoints e;
    e.ssdpAddress = setup_.address;
    e.ssdpPort = ssdpPort_;
    // The upstream probe and the public-address page both point at this gateway's own address and
    // HTTP port.
    e.upstreamProbeAddresses = {setup_.address};
    e.publicAddressUrl = url("/ip");
    return e;
}

std::vector<std::string> FakeGateway::searches() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searches_;
}

std::vector<FakeHttpRequest> FakeGateway::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

// Replaces {host} and {port} so that configured URLs and LOCATION lines can point at this
// gateway's actual HTTP port.
std::string FakeGateway::filledIn(const std::string& text) const {
    std::string result = text;
    replaceAll(result, "{host}", setup_.address);
    replaceAll(result, "{port}", std::to_string(httpPort_));
    return result;
}

void FakeGateway::runSsdp() {
    char buffer[2048];
    while (!stop_) {
        std::size_t got = 0;
        sf::IpAddress sender;
        unsigned short senderPort = 0;
        // Any result other than Done, including no datagram waiting, leads to a short sleep and a
        // new poll.
        if (ssdp_.receive(buffer, sizeof buffer, got, sender, senderPort) != sf::Socket::Done) {
            sf::sleep(kPoll);
            continue;
        }
        std::string datagram(buffer, got);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Each datagram is recorded before it is answered, so tests can see searches even when
            // no answer is sent.
            searches_.push_back(datagram);
        }
        answerSearch(datagram, sender, senderPort);
    }
}

void FakeGateway::answerSearch(const std::string& datagram, const sf::IpAddress& sender, unsigned short senderPort) {
    std::string target = headerValue(datagram, "ST");
    const auto& targets = setup_.answerTargets;
    // Only an ST value that exactly equals one of answerTargets gets an answer. Any other datagram
    // is recorded but not answered.
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) return;
    std::string answer = "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\nST: " + target +
                         "\r\nUSN: uuid:fake-router::" + target + "\r\nEXT:\r\n";
    // An empty locationLine leaves the answer without a LOCATION line.
    if (!setup_.locationLine.empty()) answer += filledIn(setup_.locationLine) + "\r\n";
    answer += "SERVER: Fake/1.0 UPnP/1.0\r\n\r\n";
    // The delay is slept on the SSDP thread, so datagrams that arrive meanwhile wait in the
    // socket.
    sf::sleep(sf::milliseconds(setup_.answerDelayMs));
    sf::UdpSocket& out = separateReplier_ ? replier_ : ssdp_;
    out.send(answer.data(), answer.size(), sender, senderPort);
}

void FakeGateway::runHttp() {
    while (!stop_) {
        sf::TcpSocket client;
        // Clients are accepted and served one after another, so a slow or silent client holds back
        // the next one.
        if (listener_.accept(client) != sf::Socket::Done) {
            sf::sleep(kPoll);
            continue;
        }
        serve(client);
    }
}

void FakeGateway::serve(sf::TcpSocket& client) {
    client.setBlocking(false);
    std::string text;
    sf::Clock clock;
    char chunk[4096];
    while (!stop_ && clock.getElapsedTime() < kClientTimeLimit && !requestComplete(text)) {
        std::size_t got = 0;
        sf::Socket::Status status = client.receive(chunk, sizeof chunk, got);
        if (status == sf::Socket::Done) text.append(chunk, got);
        else if (status == sf::Socket::NotReady) sf::sleep(kPoll);
        else break;
    }
    // An incomplete request is neither recorded nor answered.
    if (!requestComplete(text)) return;
    FakeHttpRequest request = parseRequest(text);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
    }

    Answer answer;
    // Every POST is treated as SOAP whatever its path. For other requests, paths other than
    // /desc.xml and /ip get the default 404 with an empty body.
    if (request.method == "POST") answer = soapRoute(setup_, request);
    else if (request.path == "/desc.xml")
        answer = {setup_.descriptionStatus,
                  description(setup_.services, filledIn(setup_.wanIpControlUrl), filledIn(setup_.wanPppControlUrl))};
    else if (request.path == "/ip") answer = {setup_.publicStatus, setup_.publicBody};

    // Bodies shorter than padTo are filled with spaces to reach padTo bytes, which allows testing
    // answers of a given size.
    if (answer.body.size() < setup_.padTo) answer.body.append(setup_.padTo - answer.body.size(), ' ');
    const std::string& only = setup_.mannerFor;
    // An empty mannerFor applies the configured manner to every request. Otherwise it applies only
    // to a request whose path equals mannerFor or whose SOAPAction ends in "#" + mannerFor +
    // quote. All other requests get a Sized answer.
    bool misbehaves =
        only.empty() || only == request.path || request.soapAction.find("#" + only + "\"") != std::string::npos;
    respond(client, misbehaves ? setup_.manner : HttpManner::Sized,
                 statusLine(answer.status) + "Content-Type: text/xml\r\n", answer.body);
    // The connection is closed after every answer, which is how the ToClose manner marks the end
    // of its body.
    client.disconnect();
}

void FakeGateway::respond(sf::TcpSocket& client, HttpManner manner, const std::string& head, const std::string& body) {
    // The Sized form carries Content-Length and Connection: close, and Trickle and Late reuse it.
    std::string sized =
        head + "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    switch (manner) {
        case HttpManner::Sized: sendAll(client, sized, stop_); break;
        case HttpManner::Chunked:
            sendAll(client, head + "Transfer-Encoding: chunked\r\n\r\n" + chunkedBody(body), stop_);
            break;
        // ToClose sends no length header, so the body ends only when serve closes the connection.
        case HttpManner::ToClose: sendAll(client, head + "\r\n" + body, stop_); break;
        case HttpManner::Endless: {
            const std::string block(kEndlessBlock, 'x');
            if (!sendAll(client, head + "\r\n", stop_)) break;
            // The blocks are sent until a send fails or stop_ is set, so a client that stops
            // reading eventually ends the loop.
            while (sendAll(client, block, stop_)) {
            }
            break;
        }
        // Silent sends nothing and just reads until the client gives up.
        case HttpManner::Silent: untilClosed(client, stop_); break;
        case HttpManner::Trickle:
            // Trickle sends one byte at a time with pauseMs between bytes, and stops at the first
            // failed send.
            for (std::size_t i = 0; i < sized.size() && sendAll(client, sized.substr(i, 1), stop_); ++i)
                sf::sleep(sf::milliseconds(setup_.pauseMs));
            break;
        case HttpManner::Late:
            sf::sleep(sf::milliseconds(setup_.pauseMs));
            sendAll(client, sized, stop_);
            break;
    }
}
