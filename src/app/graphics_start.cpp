#include "app/graphics_start.h"

#include <SFML/Window/GlResource.hpp>
#include <system_error>

// Any of the library's GL resources makes the shared context when it is the
// first, and keeps it while it lives.
struct GraphicsStart::Hold : sf::GlResource {
    Hold() {}
};

GraphicsStart::GraphicsStart() = default;

GraphicsStart::~GraphicsStart() { endGraphicsStart(*this); }

void beginGraphicsStart(GraphicsStart& start) {
    if (start.thread.joinable() || start.hold) return;
    try {
        start.thread = std::thread([&start] {
            start.hold = std::make_unique<GraphicsStart::Hold>();
            start.made = true;
        });
    } catch (const std::system_error&) {  // no thread to spare: the first window makes it
    }
}

bool graphicsStarting(const GraphicsStart& start) { return start.thread.joinable() && !start.made; }

void awaitGraphicsStart(GraphicsStart& start) {
    if (start.thread.joinable()) start.thread.join();
}

void endGraphicsStart(GraphicsStart& start) {
    awaitGraphicsStart(start);
    start.hold.reset();
}
