#include "app/installed_mods.h"

#include <algorithm>

#include "app/game_state.h"
#include "app/sound.h"
#include "app/status.h"
#include "mods/mod_effects.h"
#include "mods/mod_setup.h"
#include "mods/mod_list.h"
#include "game/player/movement.h"
#include "platform/platform.h"
#include "script/script.h"

namespace fs = std::filesystem;

namespace {

void applyPicture(GameState& gs) {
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
    scripts.clear();
    for (const ModRecord& mod : gs.installedMods.list)
        if (mod.enabled && mod.script && mod.scriptError.empty()) scripts.push_back(mod.script);
}

}  // namespace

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

void installPendingFiles(GameState& gs, const std::vector<std::string>& files) {
    InstallReport report = installModFiles(files, appDataDir());
    gs.installedMods.list = std::move(report.mods);
    applyMods(gs);
    InstallMessage message = installMessage(report);
    if (message.title.empty()) return;
    showStatus(gs, message.title, message.line);
    playEffect(gs, message.effect);
}
