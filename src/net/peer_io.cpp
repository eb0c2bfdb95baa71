/*
 * Moves whole frames between a Peer's socket and its outgoing queue and incoming frame buffer.
 * queueFrame appends to peer.queue and flushPeer drains it, with headSent holding how much of the
 * front frame has already gone out. receiveMessage takes payloads out of peer.incoming and reads
 * the socket only when no whole frame is held. A hard socket failure sets peer.dead, which ends
 * both loops and stops further queueing.
 */
#include "net/peer_io.h"

#include "net/lobby.h"

namespace {

constexpr std::size_t kReadChunk = 4096;

}  // namespace

void queueFrame(Peer& peer, const std::string& frame) {
    // Frames for a dead peer are dropped as well, since flushPeer stops sending once dead is set.
    if (peer.dead || peer.queue.size() >= kPeerQueueLimit) return;
    peer.queue.push_back(frame);
}

void flushPeer(Peer& peer) {
    if (!peer.socket) return;
    while (!peer.dead && !peer.queue.empty()) {
        const std::string& frame = peer.queue.front();
        std::size_t sent = 0;
        // Sends from headSent onward: a 100-byte frame with 60 bytes already out sends its last
        // 40.
        auto status = peer.socket->send(frame.data() + peer.headSent, frame.size() - peer.headSent, sent);
        if (status == sf::Socket::Done) {
            peer.queue.pop_front();
            peer.headSent = 0;
        } else if (status == sf::Socket::Partial) {
            peer.headSent += sent;
            return;
        } else if (status == sf::Socket::NotReady) {
            return;
        } else {
            // Any other status (disconnected or error) sets dead, which ends the while loop.
            peer.dead = true;
        }
    }
}

bool receiveMessage(Peer& peer, std::string& payload) {
    char chunk[kReadChunk];
    while (!peer.dead && peer.socket) {
        if (nextFrame(peer.incoming, payload)) return true;
        if (peer.incoming.broken) {
            peer.dead = true;  // a frame larger than any message: not one of us
            return false;
        }
        std::size_t received = 0;
        // After these bytes are fed in, the loop tries nextFrame again before reading more.
        auto status = peer.socket->receive(chunk, sizeof chunk, received);
        if (status == sf::Socket::NotReady) return false;
        if (status != sf::Socket::Done) {
            peer.dead = true;
            return false;
        }
        feedFrames(peer.incoming, chunk, received);
    }
    return false;
}

void sendNow(Peer& peer, const std::string& frame) {
    if (!peer.socket) return;
    std::size_t sent = 0;
    peer.socket->send(frame.data(), frame.size(), sent);
}
