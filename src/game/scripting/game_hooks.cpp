#include "game/scripting/game_hooks.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/game_state.h"
#include "app/sound.h"
#include "game/cast/character_look.h"
#include "game/objects/objects.h"
#include "game/scripting/spawn.h"

namespace {

enum class GameVar {
    Gems, Hearts, MaxHearts, X, Y, Vx, Vy, Time, Zone, Round, OnGround, Air, Mysterious,
    Gravity, Speed, Jump, Size, None
};

// Compares only against the names of the same length.
GameVar gameVarFromName(std::string_view name) {
    auto is = [name](std::string_view word) { return name == word; };
    switch (name.size()) {
        case 1:
            if (name[0] == 'x') return GameVar::X;
            if (name[0] == 'y') return GameVar::Y;
            return GameVar::None;
        case 2:
            if (is("vx")) return GameVar::Vx;
            if (is("vy")) return GameVar::Vy;
            return GameVar::None;
        case 3: return is("air") ? GameVar::Air : GameVar::None;
        case 4:
            if (is("gems")) return GameVar::Gems;
            if (is("time")) return GameVar::Time;
            if (is("zone")) return GameVar::Zone;
            if (is("jump")) return GameVar::Jump;
            if (is("size")) return GameVar::Size;
            return GameVar::None;
        case 5:
            if (is("round")) return GameVar::Round;
            if (is("speed")) return GameVar::Speed;
            return GameVar::None;
        case 6: return is("hearts") ? GameVar::Hearts : GameVar::None;
        case 7: return is("gravity") ? GameVar::Gravity : GameVar::None;
        case 8: return is("onground") ? GameVar::OnGround : GameVar::None;
        case 9: return is("maxhearts") ? GameVar::MaxHearts : GameVar::None;
        case 10: return is("mysterious") ? GameVar::Mysterious : GameVar::None;
        default: return GameVar::None;
    }
}

constexpr float kBaseGravity = 1200.f;
constexpr float kBaseRunSpeed = 280.f;
constexpr float kBaseJump = -500.f;
constexpr float kBaseRadius = 25.f;

// Clamp that turns NaN into 0 first, so no NaN reaches the player.
float clampF(float v, float lo, float hi) {
    if (std::isnan(v)) v = 0.f;
    return std::min(std::max(v, lo), hi);
}

void setPlayerRadius(GameState& gs, float radius) {
    gs.player.radius = radius;
    gs.player.body.setRadius(radius);
    gs.player.body.setOrigin(radius, radius);
}

void setPlayerPosition(GameState& gs, float x, float y) { gs.player.body.setPosition(x, y); }

bool isEffectName(const std::string& name) {
    static const char* const names[] = {"jump",      "gem",       "spring", "hurt",
                                        "stomp",     "explosion", "stone",  "clear",
                                        "transform", "portal",    "dash",   "flap"};
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

void runColour(GameState& gs, const zelk::Stmt& stmt, std::span<const float> args) {
    if (stmt.name == "rainbow") {
        gs.script.colourMode = ScriptColourMode::Rainbow;
    } else if (stmt.name == "normal") {
        gs.script.colourMode = ScriptColourMode::Normal;
        applyCharacterLook(gs, gs.progress.world, gs.progress.character);
    } else {
        auto channel = [&](std::size_t i) {
            return static_cast<sf::Uint8>(
                zelk::truncateClamped(i < args.size() ? args[i] : 0.f, 0, 255));
        };
        gs.script.colourMode = ScriptColourMode::Custom;
        gs.script.customColour = sf::Color(channel(0), channel(1), channel(2), 255);
        gs.player.body.setFillColor(gs.script.customColour);
    }
}

void runSpawn(GameState& gs, const zelk::Stmt& stmt, std::span<const float> args) {
    auto kind = spawnKindFromName(stmt.name);
    if (!kind) return;
    RoundState& r = gs.round;
    SpawnWorld world;
    world.player = gs.player.body.getPosition();
    world.groundLine = &r.course.groundLine;
    world.courseWidth = r.courseLength;
    world.badnikCount = static_cast<int>(gs.objects.badniks.size());
    world.springCount = static_cast<int>(r.course.springs.size());
    auto at = spawnPoint(*kind, args, world);
    if (!at) return;
    switch (*kind) {
        case SpawnKind::Gem:
            if (r.gemList.size() < kSpawnGemListLimit) r.gemList.push_back({*at, false});
            break;
        case SpawnKind::Crawler:
        case SpawnKind::Buzzer: {
            // Like the round's own badniks: the clock starts 0.7 s later per
            // badnik already there.
            float clock = 0.7f * static_cast<float>(gs.objects.badniks.size());
            addBadnik(gs, *kind == SpawnKind::Crawler ? Crawler : Buzzer, *at, clock);
            break;
        }
        case SpawnKind::Spring: r.course.springs.push_back(*at); break;
    }
}

void runSay(GameState& gs, const std::string& text) {
    gs.round.messageText = text.substr(0, 80);
    gs.round.messageTime = 2.5f;
    if (gs.script.recordSays && gs.script.sayLog.size() < 100000)
        gs.script.sayLog.push_back(gs.round.messageText);
}

}  // namespace

float playerHorizontalVelocity(const GameState& gs) { return gs.player.dashSpeed; }

void setPlayerHorizontalVelocity(GameState& gs, float vx) { gs.player.dashSpeed = vx; }

int resolveGameVariable(std::string_view name) {
    GameVar var = gameVarFromName(name);
    return var == GameVar::None ? -1 : static_cast<int>(var);
}

float getGameVariableById(const GameState& gs, int id) {
    switch (static_cast<GameVar>(id)) {
        case GameVar::Gems: return static_cast<float>(gs.round.gems);
        case GameVar::Hearts: return static_cast<float>(gs.round.hearts);
        case GameVar::MaxHearts: return static_cast<float>(kScriptMaxHearts);
        case GameVar::X: return gs.player.body.getPosition().x;
        case GameVar::Y: return gs.player.body.getPosition().y;
        case GameVar::Vx: return playerHorizontalVelocity(gs);
        case GameVar::Vy: return gs.player.velocityY;
        case GameVar::Time: return gs.player.playTime;
        case GameVar::Zone: return static_cast<float>(gs.round.zone + 1);
        case GameVar::Round: return static_cast<float>(gs.round.round);
        case GameVar::OnGround: return gs.player.onGround ? 1.f : 0.f;
        case GameVar::Air: return gs.round.air;
        case GameVar::Mysterious: return gs.round.form.active ? 1.f : 0.f;
        case GameVar::Gravity: return gs.physics.gravity / kBaseGravity;
        case GameVar::Speed: return gs.physics.runSpeed / kBaseRunSpeed;
        case GameVar::Jump: return gs.physics.jumpVelocity / kBaseJump;
        case GameVar::Size: return gs.player.radius / kBaseRadius;
        case GameVar::None: break;
    }
    return 0.f;
}

bool getGameVariable(const GameState& gs, const std::string& name, float& value) {
    int id = resolveGameVariable(name);
    if (id < 0) return false;
    value = getGameVariableById(gs, id);
    return true;
}

bool setGameVariable(GameState& gs, const std::string& name, float v) {
    int id = resolveGameVariable(name);
    if (id < 0) return false;
    setGameVariableById(gs, id, v);
    return true;
}

void setGameVariableById(GameState& gs, int id, float v) {
    if (std::isnan(v)) return;
    const sf::Vector2f pos = gs.player.body.getPosition();
    switch (static_cast<GameVar>(id)) {
        case GameVar::Gems: gs.round.gems = zelk::truncateClamped(v, 0, 1000000000); break;
        case GameVar::Hearts:
            gs.round.hearts = zelk::truncateClamped(v, 1, kScriptMaxHearts);
            break;
        case GameVar::X:
            setPlayerPosition(gs, clampToCourse(v, gs.round.courseLength), pos.y);
            break;
        case GameVar::Y: setPlayerPosition(gs, pos.x, clampF(v, -400.f, 650.f)); break;
        case GameVar::Vx: setPlayerHorizontalVelocity(gs, clampF(v, -1500.f, 1500.f)); break;
        case GameVar::Vy:
            gs.player.velocityY = clampF(v, -2000.f, 2000.f);
            gs.player.onGround = false;
            break;
        case GameVar::Air: gs.round.air = clampF(v, 0.f, kScriptMaxAir); break;
        case GameVar::Gravity: gs.physics.gravity = clampF(v, 0.1f, 4.f) * kBaseGravity; break;
        case GameVar::Speed: gs.physics.runSpeed = clampF(v, 0.2f, 4.f) * kBaseRunSpeed; break;
        case GameVar::Jump: gs.physics.jumpVelocity = clampF(v, 0.2f, 4.f) * kBaseJump; break;
        case GameVar::Size: setPlayerRadius(gs, clampF(v, 0.4f, 1.6f) * kBaseRadius); break;
        default: break;  // read-only, or not a game variable
    }
}

void runGameCommand(GameState& gs, const zelk::Stmt& stmt, std::span<const float> args,
                    const std::string& text) {
    auto arg = [&](std::size_t i, float fallback) { return i < args.size() ? args[i] : fallback; };
    switch (stmt.kind) {
        case zelk::StmtKind::Say: runSay(gs, text); break;
        case zelk::StmtKind::Heal: {
            int amount = zelk::truncateClamped(arg(0, 1.f), 1, kScriptMaxHearts);
            gs.round.hearts = std::min(gs.round.hearts + amount, kScriptMaxHearts);
            break;
        }
        case zelk::StmtKind::Hurt: {
            // Bounded so that piles of queued damage cannot overflow.
            int amount = zelk::truncateClamped(arg(0, 1.f), 1, 1000);
            gs.script.queuedDamage = std::min(gs.script.queuedDamage + amount, 1000);
            break;
        }
        case zelk::StmtKind::Die: gs.script.deathRequested = true; break;
        case zelk::StmtKind::Boost:
            setPlayerHorizontalVelocity(gs, clampF(arg(0, 0.f), -1500.f, 1500.f));
            gs.player.velocityY = clampF(arg(1, 0.f), -2000.f, 2000.f);
            gs.player.onGround = false;
            break;
        case zelk::StmtKind::Spawn: runSpawn(gs, stmt, args); break;
        case zelk::StmtKind::Color: runColour(gs, stmt, args); break;
        case zelk::StmtKind::Sound:
            if (isEffectName(stmt.name) && gs.soundVolume >= 1) playEffect(gs, stmt.name);
            break;
        default: break;
    }
}

zelk::ScriptHooks makeGameHooks(GameState& gs) {
    zelk::ScriptHooks hooks;
    hooks.getVariable = [&gs](const std::string& name, float& value) {
        return getGameVariable(gs, name, value);
    };
    hooks.setVariable = [&gs](const std::string& name, float value) {
        return setGameVariable(gs, name, value);
    };
    hooks.resolveVariable = &resolveGameVariable;
    hooks.getVariableById = [&gs](int id) { return getGameVariableById(gs, id); };
    hooks.setVariableById = [&gs](int id, float value) { setGameVariableById(gs, id, value); };
    hooks.runCommand = [&gs](const zelk::Stmt& stmt, std::span<const float> args,
                             const std::string& text) { runGameCommand(gs, stmt, args, text); };
    return hooks;
}
