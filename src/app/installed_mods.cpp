/*
 * Keeps the mod list and its effects on play in step, and runs installs off the frame. applyMods
 * folds the enabled mods into physics factors, round rules, look, scripts, picture and music path;
 * rescanMods and finishInstall both end with it. One install at a time lives in
 * InstalledMods::install: startInstall makes it only when none exists, and pollInstall, called
 * every frame, watches it until done(). finishInstall then swaps in the new list and frees the
 * job.
 */
#include "app/installed_mods.h"

#include <algorithm>

#include "app/game_state.h"
#include "app/sound.h"
#include "app/status.h"
#include "mods/install_job.h"
#include "mods/mod_effects.h"
#include "mods/mod_install.h"
#include "mods/mod_list.h"
#include "mods/mod_setup.h"
#include "game/player/movement.h"
#include "platform/platform.h"
#include "script/script.h"

namespace fs = std::filesystem;

namespace {

void applyPicture(GameState& gs) {
    // Cleared first so a picture from an earlier set does not stay when no enabled mod's picture
    // loads; the first enabled mod in list order whose picture loads wins.
    gs.installedMods.picture.reset();
    for (const ModRecord& mod : gs.installedMods.list) {
        if (!mod.enabled || mod.picturePath.empty()) continue;
        if (auto picture = loadModPicture(mod.picturePath)) {
            gs.installedMods.picture = std::move(picture);
            return;
        }
    }
}

void applyScripts(GameState& gs) {
    auto& scripts = gs.world.script.scripts;
    // Rebuilt from scratch each time; a mod whose script has a non-empty scriptError is left out,
    // so a failed script never runs.
    scripts.clear();
    for (const ModRecord& mod : gs.installedMods.list)
        if (mod.enabled && mod.script && mod.scriptError.empty()) scripts.push_back(mod.script);
}

// The names the files will have as mods, for "Installing NAME...".
std::string installingTitle(const std::vector<std::string>& files) {
    std::string names;
    for (const std::string& file : files)
        names += (names.empty() ? "" : ", ") + packFolderName(fs::path(file).stem().string());
    return "Installing " + names + "...";
}

void finishInstall(GameState& gs) {
    InstalledMods& mods = gs.installedMods;
    InstallReport report = switchOnInstalled(mods.install->result(), appDataDir());
    // The job is freed right after its result is read, so installRunning is already false while
    // the new list is applied.
    mods.install.reset();
    mods.list = std::move(report.mods);
    applyMods(gs);
    InstallMessage message = installMessage(report);
    if (message.title.empty()) {
        // With nothing to report, an "Installing" message still up gets at most 0.3 s left so it
        // slides away; a different message keeps its time.
        if (gs.status.title == mods.installingTitle) gs.toastTimer = std::min(gs.toastTimer, 0.3f);  // slides out
        return;
    }
    showStatus(gs, message.title, message.line);
    playEffect(gs, message.effect);
}

}  // namespace

InstalledMods::InstalledMods() = default;
InstalledMods::~InstalledMods() = default;

std::unique_ptr<sf::Texture> loadModPicture(const fs::path& path) {
    sf::Image image;
    if (!loadModPictureImage(path, image)) return nullptr;
    auto texture = std::make_unique<sf::Texture>();
    if (!texture->loadFromImage(image)) return nullptr;
    texture->setSmooth(true);
    return texture;
}

void applyMods(GameState& gs) {
    const ModList& mods = gs.installedMods.list;
    ModEffects e = combineMods(mods);
    World& world = gs.world;
    applyPhysicsProduct(world, {e.gravityFactor, e.speedFactor, e.jumpFactor, e.sizeFactor});
    world.round.modRules = {e.onehit, e.infiniteair, e.doublegems, e.nobadniks};
    world.modLook = {e.rainbow, e.hasColor, e.color};
    applyScripts(gs);
    applyPicture(gs);
    gs.audio.modMusicPath = e.musicPath.string();  // the music step opens it next frame
}

void rescanMods(GameState& gs) {
    gs.installedMods.list = scanMods(appDataDir());
    applyMods(gs);
}

int enabledModCount(const GameState& gs) { return countEnabledMods(gs.installedMods.list); }

void startInstall(GameState& gs, const std::vector<std::string>& files) {
    InstalledMods& mods = gs.installedMods;
    if (mods.install) return;
    mods.install = std::make_unique<InstallJob>(files, modsFolder(appDataDir()), mods.unpacking);
    mods.installingTitle = installingTitle(files);
    // A message already up (the last install's outcome) is shown to its end first.
    if (gs.toastTimer <= 0.f) showStatus(gs, mods.installingTitle, "");
}

bool installRunning(const GameState& gs) { return gs.installedMods.install != nullptr; }

void pollInstall(GameState& gs) {
    InstalledMods& mods = gs.installedMods;
    if (!mods.install) return;
    // Returns here whether the job finished or not, so the status handling below runs only while
    // it is still working.
    if (mods.install->done()) return finishInstall(gs);
    // The message stays up, fully raised, while the install runs; one that
    // took its place is shown to its end first.
    if (gs.status.title == mods.installingTitle) gs.toastTimer = std::max(gs.toastTimer, 1.f);
    else if (gs.toastTimer <= 0.f) showStatus(gs, mods.installingTitle, "");
}

void stopInstall(GameState& gs) { gs.installedMods.install.reset(); }
