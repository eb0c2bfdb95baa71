#pragma once
#include <cstddef>
#include <string>

struct Peer;

// Queues a whole frame for the peer; a full queue drops it silently.
void queueFrame(Peer& peer, const std::string& frame);

// Sends queued frames in order until the socket would block; a partly sent
// frame stays first and goes on from where it stopped. A closed or failed
// socket marks the peer dead.
void flushPeer(Peer& peer);

// The next whole message received from the peer, reading the socket only
// while no whole frame is held (so a peer's buffer never grows past one
// frame). False when nothing more is waiting; a closed socket or a frame
// over the size limit marks the peer dead.
bool receiveMessage(Peer& peer, std::string& payload);

// Sends one frame straight away without waiting (a refusal just before the
// connection closes): whatever fits goes out.
void sendNow(Peer& peer, const std::string& frame);
