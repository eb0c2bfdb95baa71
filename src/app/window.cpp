#include "app/window.h"

#include "app/game_state.h"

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

void createGameWindow(GameState& gs, bool fullscreen) {
    sf::ContextSettings context(0, 0, 0, 1, 1);
    if (!gs.window) gs.window = std::make_unique<sf::RenderWindow>();
    if (fullscreen)
        gs.window->create(sf::VideoMode::getDesktopMode(), "Zelkland", sf::Style::Fullscreen,
                          context);
    else
        gs.window->create(sf::VideoMode(kScreenWidthPixels, kScreenHeightPixels, 32), "Zelkland", sf::Style::Default, context);
    gs.window->setFramerateLimit(60);
    const sf::Image& icon = windowIcon();
    gs.window->setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
    letterboxView(*gs.window, gs.view);
}
