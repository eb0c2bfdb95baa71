// zelk_fake_router [--external A.B.C.D] [--answer MANNER --for PATH|ACTION] [--seconds S]
// The tests' fake home router as a program of its own, for the end-to-end
// tests: on the loopback it answers SSDP searches, serves its description,
// the control actions and a public-address page (203.0.113.9). It prints
// one line "endpoints ..." naming itself in ZELKLAND_ENDPOINTS terms once it
// listens, then one line per HTTP request ("GET /ip", "POST /ctl/IPConn
// AddPortMapping"), and stops by itself after S seconds (30 by default).
// MANNER is how it answers the named request (or every one without --for):
// sized, chunked, toclose, endless, silent, trickle or late.
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <iostream>
#include <map>
#include <string>

#include "../net/fake_gateway.h"

namespace {

const std::map<std::string, HttpManner> kManners = {
    {"sized", HttpManner::Sized},     {"chunked", HttpManner::Chunked}, {"toclose", HttpManner::ToClose},
    {"endless", HttpManner::Endless}, {"silent", HttpManner::Silent},   {"trickle", HttpManner::Trickle},
    {"late", HttpManner::Late}};

bool parse(int argc, char** argv, FakeGatewaySetup& setup, float& seconds) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--external") setup.externalAddress = value;
        else if (key == "--for") setup.mannerFor = value;
        else if (key == "--seconds") seconds = std::stof(value);
        else if (key == "--answer" && kManners.count(value)) setup.manner = kManners.at(value);
        else return false;
    }
    return argc % 2 == 1;
}

std::string requestLine(const FakeHttpRequest& r) {
    std::string line = r.method + " " + r.path;
    std::size_t hash = r.soapAction.find('#');
    if (hash != std::string::npos) line += " " + r.soapAction.substr(hash + 1, r.soapAction.size() - hash - 2);
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    FakeGatewaySetup setup;
    float seconds = 30.f;
    if (!parse(argc, argv, setup, seconds)) {
        std::cerr << "usage: zelk_fake_router [--external A.B.C.D] [--answer MANNER --for PATH|ACTION] [--seconds S]\n";
        return 2;
    }
    FakeGateway router(setup);
    NetEndpoints e = router.endpoints();
    std::cout << "endpoints ssdp=" << e.ssdpAddress << ",ssdpport=" << e.ssdpPort << ",probe=" << e.ssdpAddress
              << ",publicip=" << e.publicAddressUrl << std::endl;
    std::size_t printed = 0;
    sf::Clock clock;
    while (clock.getElapsedTime() < sf::seconds(seconds)) {
        std::vector<FakeHttpRequest> requests = router.requests();
        for (; printed < requests.size(); ++printed) std::cout << requestLine(requests[printed]) << std::endl;
        sf::sleep(sf::milliseconds(20));
    }
    return 0;
}
