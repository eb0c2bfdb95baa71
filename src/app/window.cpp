#include "app/window.h"

#include "app/game_state.h"
#include "app/window_size.h"
#include "platform/drop_window.h"

namespace {

sf::Vector2u desktopSize(GameState& gs) {
    unsigned width = 0, height = 0;
    if (desktopPixelSize(gs.dropWindow, width, height)) return {width, height};
    sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return {desktop.width, desktop.height};
}

// Where a window of the given size stands centred on the desktop.
sf::Vector2i centredOn(sf::Vector2u size, sf::Vector2u desktop) {
    return {(int(desktop.x) - int(size.x)) / 2, (int(desktop.y) - int(size.y)) / 2};
}

// A window of the given size, centred on the desktop.
void placeWindow(sf::RenderWindow& window, sf::Vector2u size, sf::Vector2u desktop) {
    window.setSize(size);
    window.setPosition(centredOn(size, desktop));
}

}  // namespace

sf::FloatRect letterboxViewport(float windowWidth, float windowHeight) {
    if (windowWidth <= 0.f || windowHeight <= 0.f) return {0.f, 0.f, 1.f, 1.f};
    float windowRatio = windowWidth / windowHeight;
    float gameRatio = kGameWidth / kGameHeight;
    if (windowRatio > gameRatio) {
        float width = gameRatio / windowRatio;
        return {(1.f - width) / 2.f, 0.f, width, 1.f};
    }
    float height = windowRatio / gameRatio;
    return {0.f, (1.f - height) / 2.f, 1.f, height};
}

void letterboxView(sf::RenderWindow& window, sf::View& view) {
    sf::Vector2u size = window.getSize();
    view.setViewport(letterboxViewport(float(size.x), float(size.y)));
    window.setView(view);
}

sf::Vector2f windowPixelToView(sf::Vector2i pixel, sf::Vector2u windowSize, const sf::View& view) {
    // As sf::RenderTarget::getViewport and mapPixelToCoords do it.
    float width = float(windowSize.x), height = float(windowSize.y);
    const sf::FloatRect& share = view.getViewport();
    sf::FloatRect port(float(int(0.5f + width * share.left)), float(int(0.5f + height * share.top)),
                       float(int(0.5f + width * share.width)), float(int(0.5f + height * share.height)));
    if (port.width <= 0.f || port.height <= 0.f) return view.getCenter();
    sf::Vector2f normalized(-1.f + 2.f * (float(pixel.x) - port.left) / port.width,
                            1.f - 2.f * (float(pixel.y) - port.top) / port.height);
    return view.getInverseTransform().transformPoint(normalized);
}

PointerPoints pointerPoints(const sf::View& camera, sf::Vector2u windowSize, sf::Vector2i pixel) {
    sf::View menuView(sf::FloatRect(0.f, 0.f, kGameWidth, kGameHeight));
    menuView.setViewport(camera.getViewport());
    return {windowPixelToView(pixel, windowSize, menuView), windowPixelToView(pixel, windowSize, camera)};
}

namespace {

// The window is made by the platform layer (so files can be dropped on it),
// at its size and centred (or covering the desktop), and drawn into through
// its handle; without one the window library makes its own (centred, too),
// which works in every way but taking drops.
void openDrawingWindow(GameState& gs, bool fullscreen) {
    sf::ContextSettings context(0, 0, 0, 1, 1);
    const sf::Vector2u desktop = gs.desktop = desktopSize(gs);
    const sf::Vector2u size = fullscreen ? desktop : windowPixelSize(gs.windowSize, desktop);
    const sf::Vector2i place = centredOn(size, desktop);
    unsigned long previous = gs.dropWindow.window;
    unsigned long handle = openDropWindow(gs.dropWindow, place.x, place.y, size.x, size.y, fullscreen);
    if (handle) {
        gs.window->create(sf::WindowHandle(handle), context);
    } else if (fullscreen) {
        gs.window->create(sf::VideoMode::getDesktopMode(), "Zelkland", sf::Style::Fullscreen, context);
    } else {
        gs.window->create(sf::VideoMode(size.x, size.y, 32), "Zelkland", sf::Style::Default, context);
    }
    if (previous) destroyDropWindow(gs.dropWindow, previous);  // the drawing moved off it
}

}  // namespace

void createGameWindow(GameState& gs, bool fullscreen) {
    if (!gs.window) gs.window = std::make_unique<sf::RenderWindow>();
    openDrawingWindow(gs, fullscreen);
    gs.window->setFramerateLimit(60);
    const sf::Image& icon = windowIcon();
    gs.window->setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
    letterboxView(*gs.window, gs.view);
}

void changeWindowSize(GameState& gs) {
    sf::Vector2u desktop = gs.desktop;
    gs.windowSize = nextWindowSize(gs.windowSize, desktop);
    saveWindowSize(gs.windowSize);
    if (!gs.window || !gs.window->isOpen() || gs.fullscreen) return;
    placeWindow(*gs.window, windowPixelSize(gs.windowSize, desktop), desktop);
    letterboxView(*gs.window, gs.view);  // the Resized event that follows does it again
}
