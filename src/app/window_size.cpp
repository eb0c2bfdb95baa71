/*
 * Maps the four window-size choices to pixel sizes on a given desktop, to button labels and to
 * one-word file contents, and cycles through them. windowPixelSize is the core: nextWindowSize
 * compares its results to skip duplicates, and windowSizeButtonLabel prints them. Loading and
 * saving go through window.txt in the app-data folder. Enum values out of range are read as the
 * first choice.
 */
#include "app/window_size.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <sstream>

#include "game/core/screen_size.h"
#include "platform/platform.h"

namespace {

constexpr const char* kFileName = "window.txt";

struct Choice {
    const char* word;   // in the file
    const char* label;  // on the button
    float scale;        // 0: as large as fits
};

constexpr std::array<Choice, kWindowSizeCount> kChoices = {{
    {"1", "Window: 1x", 1.f},
    {"1.5", "Window: 1.5x", 1.5f},
    {"2", "Window: 2x", 2.f},
    {"fit", "Window: Fit", 0.f},
}};

// The share of the desktop a window may take: the rest is for panels, docks
// and the window's own frame.
constexpr float kDesktopShareX = 0.95f, kDesktopShareY = 0.88f;
constexpr unsigned kSmallestWidth = 200;

const Choice& choiceOf(WindowSize size) {
    int i = int(size);
    // An out-of-range value falls back to choice 0 (1x).
    return kChoices[size_t(i >= 0 && i < kWindowSizeCount ? i : 0)];
}

}  // namespace

std::string windowSizeLabel(WindowSize size) { return choiceOf(size).label; }

std::string windowSizeButtonLabel(WindowSize size, sf::Vector2u desktop) {
    if (desktop.x == 0 || desktop.y == 0) return windowSizeLabel(size);  // no screen known: no sizes to tell
    sf::Vector2u pixels = windowPixelSize(size, desktop);
    return windowSizeLabel(size) + "\n" + std::to_string(pixels.x) + " x " + std::to_string(pixels.y);
}

WindowSize nextWindowSize(WindowSize size, sf::Vector2u desktop) {
    bool known = desktop.x > 0 && desktop.y > 0;
    auto repeatsAnEarlier = [&](int choice) {
        if (!known) return false;
        for (int earlier = 0; earlier < choice; ++earlier)
            if (windowPixelSize(WindowSize(earlier), desktop) == windowPixelSize(WindowSize(choice), desktop))
                return true;
        return false;
    };
    int next = (int(size) + 1) % kWindowSizeCount;
    while (next != 0 && repeatsAnEarlier(next)) next = (next + 1) % kWindowSizeCount;
    return WindowSize(next);
}

sf::Vector2u windowPixelSize(WindowSize size, sf::Vector2u desktop) {
    // Without a known desktop, fits is the 1x width, so no choice comes out larger than 1x.
    float fits = kScreenWidth;  // the widest window that fits, at the picture's shape
    if (desktop.x > 0 && desktop.y > 0)
        fits = std::min(float(desktop.x) * kDesktopShareX,
                        float(desktop.y) * kDesktopShareY * kScreenWidth / kScreenHeight);
    float scale = choiceOf(size).scale;
    float width = scale > 0.f ? std::min(kScreenWidth * scale, fits) : fits;
    unsigned w = std::max(kSmallestWidth, unsigned(std::floor(width)));
    // Whole multiples of 4 across keep the height a whole number at 4:3.
    w -= w % 4;
    return {w, w * kScreenHeightPixels / kScreenWidthPixels};
}

WindowSize parseWindowSize(const std::string& text) {
    std::istringstream in(text);
    std::string word;
    // Only the first word counts and case is ignored, so "FIT\n" reads as Fit; empty text reads as
    // 1x.
    if (!(in >> word)) return WindowSize::Normal;
    for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < kWindowSizeCount; ++i)
        if (word == kChoices[size_t(i)].word) return WindowSize(i);
    return WindowSize::Normal;
}

std::string formatWindowSize(WindowSize size) { return choiceOf(size).word; }

WindowSize loadWindowSize() {
    std::string text;
    // When readFileLimited fails (with 256 as its limit here), the choice is 1x.
    if (!readFileLimited(appDataDir() + kFileName, text, 256)) return WindowSize::Normal;
    return parseWindowSize(text);
}

void saveWindowSize(WindowSize size) {
    writeFileAtomic(appDataDir() + kFileName, formatWindowSize(size));
}
