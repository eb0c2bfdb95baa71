#include "platform/signals.h"

#include <csignal>

namespace {
// Written only by the signal handler; the loop polls it once per frame.
volatile std::sig_atomic_t closeRequested = 0;
extern "C" void onCloseSignal(int) { closeRequested = 1; }
}  // namespace

void installCloseSignals() {
    struct sigaction action {};
    action.sa_handler = onCloseSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool closeSignalReceived() { return closeRequested != 0; }
