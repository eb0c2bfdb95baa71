#pragma once
#include <atomic>
#include <memory>
#include <thread>

// The window library makes one hidden GL context that every window's
// context shares with. Made on the first window, it is most of the time a
// window takes to open (with a software GL about 45 ms of loading and
// starting the driver, on one core). The game starts it on a thread as soon
// as it knows there is a display, and reads its settings and font and makes
// its X window meanwhile.
struct GraphicsStart {
    struct Hold;
    std::thread thread;
    std::unique_ptr<Hold> hold;  // keeps the context alive until a window shares it
    std::atomic<bool> made{false};
    GraphicsStart();
    GraphicsStart(GraphicsStart&&) = delete;
    ~GraphicsStart();
};

void beginGraphicsStart(GraphicsStart& start);
// Whether the thread is still at work: waiting for it, this core is free.
bool graphicsStarting(const GraphicsStart& start);
// Waits for the context; a no-op when none was begun or it is done already.
void awaitGraphicsStart(GraphicsStart& start);
// Once a window shares the context it keeps it alive by itself.
void endGraphicsStart(GraphicsStart& start);
