/*
 * Saves what the window shows as a PNG in the app-data "screenshots/" folder, named from the local
 * time, and reports the result through the status message. takeScreenshot copies the window into a
 * texture and turns it into an image. saveScreenshot creates the folder, picks a free name and
 * writes the file.
 */
#include "app/screenshot.h"

#include <SFML/Graphics/Texture.hpp>
#include <ctime>
#include <filesystem>

#include "app/game_state.h"
#include "app/status.h"
#include "platform/platform.h"

namespace {

std::string stamp(const std::tm& when) {
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &when);
    return text;
}

std::tm localNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // These reentrant variants fill a caller-owned tm rather than a shared static one.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local;
}

}  // namespace

std::string screenshotFileName(const std::string& folder, const std::tm& when) {
    std::string base = "zelkland_" + stamp(when);
    std::string name = base + ".png";
    std::error_code ec;
    // Tries "_2" through "_999". A failed exists check, reported through ec, counts as free. If
    // every name is taken, the last name tried is returned.
    for (int n = 2; std::filesystem::exists(folder + name, ec) && n < 1000; ++n)
        name = base + "_" + std::to_string(n) + ".png";
    return name;
}

std::string saveScreenshot(GameState& gs, const sf::Image& picture) {
    std::string folder = appDataDir() + "screenshots/";
    std::error_code ec;
    // A failure here is not checked; it surfaces as a failed saveToFile below.
    std::filesystem::create_directories(folder, ec);
    std::string name = screenshotFileName(folder, localNow());
    // An empty image is reported as a failure without trying to write it.
    if (picture.getSize().x == 0 || !picture.saveToFile(folder + name)) {
        showStatus(gs, "Screenshot failed", "Could not write to " + folder);
        return {};
    }
    showStatus(gs, "Screenshot saved", name);
    return folder + name;
}

void takeScreenshot(GameState& gs, const sf::RenderWindow& window) {
    sf::Texture capture;
    sf::Vector2u size = window.getSize();
    if (!capture.create(size.x, size.y)) {
        showStatus(gs, "Screenshot failed", "The picture could not be copied");
        return;
    }
    capture.update(window);
    saveScreenshot(gs, capture.copyToImage());
}
