#include "app/inbox.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/game_state.h"
#include "app/installed_mods.h"
#include "app/multiplayer.h"
#include "app/screen_hooks.h"
#include "app/status.h"
#include "app/sound.h"
#include "app/screens/true_zelk.h"
#include "platform/platform.h"

namespace {

constexpr size_t kMaxInboxFile = 256 * 1024;

void readModsInbox(GameState& gs) {
    std::string dir = appDataDir();
    std::string inbox = dir + "mods_installed.txt";
    std::string moved = dir + "mods_installed.reading";
    // Moving first means a writer adding to the file right now starts a new
    // one. A moved list that could not be read stays for the next look.
    // Only a readable file is taken: a folder or a FIFO of that name is left alone.
    bool leftover = playerFileState(moved) == FileRead::Read;
    if (!leftover && (playerFileState(inbox) != FileRead::Read || std::rename(inbox.c_str(), moved.c_str()) != 0))
        return;
    std::string text;
    if (!readFileLimited(moved, text, kMaxInboxFile)) return;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) gs.pendingModFiles.push_back(line);
    }
    std::remove(moved.c_str());
}

bool screenKeepsInviteForLater(const GameState& gs) {
    return gs.screen == Screen::Playing || gs.screen == Screen::DoomsdayZone ||
           gs.screen == Screen::SpecialStage || gs.screen == Screen::HiddenTemple ||
           lobbyActive(gs);
}

void readInviteInbox(GameState& gs) {
    std::string path = appDataDir() + "invite.txt";
    std::string text;
    if (!readFileLimited(path, text, 4096)) return;
    if (std::remove(path.c_str()) != 0) return;
    std::string code = text.substr(0, text.find('\n'));
    if (!code.empty() && code.back() == '\r') code.pop_back();
    gs.inviteField = code;
    if (screenKeepsInviteForLater(gs)) {
        showStatus(gs, "Invite received!", "Join it from Multiplayer");
        return;
    }
    gs.screen = Screen::Multiplayer;
    joinInviteFromField(gs);
}

}  // namespace

void pollInboxFiles(GameState& gs) {
    gs.inboxTimer += gs.dt;
    if (gs.inboxTimer < 0.5f) return;
    gs.inboxTimer = 0.f;
    readModsInbox(gs);
    readInviteInbox(gs);
}

void handlePendingFiles(GameState& gs) {
    auto& dropped = gs.pendingDroppedFiles;
    auto trigger = std::find_if(dropped.begin(), dropped.end(), isTrueZelkTrigger);
    if (trigger != dropped.end()) {
        dropped.erase(std::remove_if(dropped.begin(), dropped.end(), isTrueZelkTrigger),
                      dropped.end());
        enterTrueZelk(gs);
    }
    pollInstall(gs);
    // Files that come while an install runs wait for the next one.
    if (installRunning(gs) || (dropped.empty() && gs.pendingModFiles.empty())) return;
    std::vector<std::string> files = dropped;
    files.insert(files.end(), gs.pendingModFiles.begin(), gs.pendingModFiles.end());
    dropped.clear();
    gs.pendingModFiles.clear();
    startInstall(gs, files);
}
