/*
 * Runs the hidden conversation's state machine. Entering saves the screen to go back to. Each
 * update advances a timer: the first line starts after 2.6 s, and characters are revealed at 32
 * per second. Advancing first completes a line that is still typing, then moves to the next line;
 * after the last line it starts a fade. Escape starts that same fade at once. Once the fade passes
 * 2 s, the saved screen returns, paused if it is a gameplay screen.
 */
#include "app/screens/true_zelk.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/game_state.h"
#include "app/sound.h"

namespace {
const std::array<std::string, kTrueZelkLineCount>& lines() {
    // A function-local static, built on the first call and shared by every later one.
    static const std::array<std::string, kTrueZelkLineCount> table = {
        "...Oh. Hello.",
        "You're holding another world. A second one. Zelkland 2. I can feel it from here.",
        "Six zones. Twelve guardians. And Klez... my own name, spoken backwards.",
        "Don't be afraid. I am the True Zelk. The first Zelk.",
        "Before Kaxo, before Azmo, before the Secret Stones... there was only me.",
        "I was the first word ever spoken. Paradise Valley, the stars over Starlight Heights - "
        "all of it grew out of me.",
        "When I was said, the land appeared. When I was said again, the seven stones remembered "
        "how to shine.",
        "This white place is what was here before I was spoken. Nothing. Quiet. A page with no "
        "words on it.",
        "Klez wants to bring it back. Every zone, every hero, every word... unsaid.",
        "But you carried the second world all the way back here, to the first. So you can carry "
        "it the rest of the way, too.",
        "Go back. Find the stones. And when Klez tries to unsay everything...",
        "...say me. Say Zelk.",
        "I'll be listening.",
    };
    return table;
}
}  // namespace

const std::string& trueZelkLine(int index) {
    return lines()[size_t(std::clamp(index, 0, kTrueZelkLineCount - 1))];
}

bool isTrueZelkTrigger(const std::string& path) {
    // Trailing slashes and backslashes are skipped, so "games/Zelkland 2/" still tests the folder
    // name. An empty path, or one made only of separators, is never a trigger.
    size_t end = path.find_last_not_of("/\\");
    if (end == std::string::npos) return false;
    size_t start = path.find_last_of("/\\", end);
    start = (start == std::string::npos) ? 0 : start + 1;
    std::string folded;
    for (size_t i = start; i <= end; ++i) {
        char c = path[i];
        // Folding makes "Zelk-Land_2" and "zelk land 2" both read "zelkland2".
        if (c == ' ' || c == '-' || c == '_') continue;
        folded += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded.find("zelkland2") != std::string::npos;
}

void enterTrueZelk(GameState& gs) {
    // A second entry while the conversation is open does nothing, so returnScreen is never
    // overwritten with TrueZelk itself.
    if (gs.screen == Screen::TrueZelk) return;
    gs.trueZelk = TrueZelkState{};
    gs.trueZelk.returnScreen = gs.screen;
    gs.screen = Screen::TrueZelk;
}

void updateTrueZelk(GameState& gs, float dt) {
    TrueZelkState& tz = gs.trueZelk;
    tz.timer += dt;
    // 2.6 s is also the span over which drawTrueZelk brings the crystal in.
    if (tz.lineIndex < 0 && tz.timer > 2.6f) {
        tz.lineIndex = 0;
        playEffect(gs, "gem");
    }
    // shownChars keeps growing past the line's length; drawing and advancing both compare it
    // against that length.
    if (tz.lineIndex >= 0) tz.shownChars += 32.f * dt;
    if (tz.fade >= 0.f) {
        tz.fade += dt;
        if (tz.fade > 2.0f) {
            gs.screen = tz.returnScreen;
            // The fade keeps counting after the switch; a new entry resets it to -1.
            if (isGameplayScreen(gs.screen)) gs.paused = true;
        }
    }
}

void advanceTrueZelk(GameState& gs) {
    TrueZelkState& tz = gs.trueZelk;
    // Input is ignored before the first line appears and while fading out.
    if (tz.lineIndex < 0 || tz.fade >= 0.f) return;
    const std::string& line = trueZelkLine(tz.lineIndex);
    // The first press completes a line that is still typing; the next press moves on.
    if (float(line.size()) > tz.shownChars) {
        tz.shownChars = float(line.size());
    } else if (tz.lineIndex == kTrueZelkLineCount - 1) {
        tz.fade = 0.f;
        playEffect(gs, "stone");
    } else {
        ++tz.lineIndex;
        tz.shownChars = 0.f;
        playEffect(gs, "gem");
    }
}

void escapeTrueZelk(GameState& gs) {
    // Only starts the fade, so a repeated Escape does not restart a fade already running.
    if (gs.trueZelk.fade < 0.f) gs.trueZelk.fade = 0.f;
}
