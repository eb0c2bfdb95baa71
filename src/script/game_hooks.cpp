/*
 * Connects the script runtime to the game. makeGameHooks returns three callbacks that capture the
 * GameState by reference, so the hooks must not outlive it. The getter and setter map a name to a
 * GameVar by its length and then its text. Reads report gravity, speed, jump and size as multiples
 * of fixed base values. Writes clamp each value into a range before it reaches the player, round
 * or physics state. Commands act on the same state, except hurt and die, which only queue damage
 * or a death request in the script state for applyScriptDamage to carry out later.
 */
#include "script/game_hooks.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/game_state.h"
#include "audio/audio.h"
#include "game/character_look.h"
#include "game/objects.h"
#include "script/spawn.h"

namespace {

// None marks a name that is not a game variable; the getter and setter then both return false.
enum class GameVar {
    Gems, Hearts, MaxHearts, X, Y, Vx, Vy, Time, Zone, Round, OnGround, Air, Mysterious,
    Gravity, Speed, Jump, Size, None
};

// Called for every name a script reads or writes, so it compares only
// against the names of the same length.
GameVar gameVarFromName(const std::string& name) {
    // Comparing string_views builds no new string for each candidate word.
    auto is = [&name](std::string_view word) { return std::string_view(name) == word; };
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

// Scripts see gravity, speed, jump and size as multiples of these. A gravity of 2400 reads as 2,
// and writing 0.5 to speed sets runSpeed to 140.
constexpr float kBaseGravity = 1200.f;
constexpr float kBaseRunSpeed = 280.f;
constexpr float kBaseJump = -500.f;
constexpr float kBaseRadius = 25.f;

// Clamp that turns NaN into 0 first, so no NaN reaches the player.
float clampF(float v, float lo, float hi) {
    if (std::isnan(v)) v = 0.f;
    // Infinities clamp to the nearest bound like any other out-of-range value.
    return std::min(std::max(v, lo), hi);
}

void setPlayerRadius(GameState& gs, float radius) {
    gs.player.radius = radius;
    gs.player.body.setRadius(radius);
    // The origin moves with the radius, so the body's position stays its centre when the size
    // changes.
    gs.player.body.setOrigin(radius, radius);
}

void setPlayerPosition(GameState& gs, float x, float y) { gs.player.body.setPosition(x, y); }

// A sound command plays only the names in this list; any other name is ignored.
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
        // Going back to normal re-applies the character's own look, which undoes a custom fill
        // colour.
        applyCharacterLook(gs, gs.progress.world, gs.progress.character);
    } else {
        // A missing channel reads 0, and each value goes through truncateClamped into 0..255
        // before the cast to a byte.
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
    // An unknown spawn name does nothing, and so does a spawn that spawnPoint refuses.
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
            // Gems past kSpawnGemListLimit are dropped without notice.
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
    // The shown text is cut to its first 80 bytes and stays up for 2.5 seconds; the log keeps that
    // cut text, up to 100000 entries, and only while recordSays is set.
    gs.round.messageText = text.substr(0, 80);
    gs.round.messageTime = 2.5f;
    if (gs.script.recordSays && gs.script.sayLog.size() < 100000)
        gs.script.sayLog.push_back(gs.round.messageText);
}

}  // namespace

// The script's vx is the player's dashSpeed.
float playerHorizontalVelocity(const GameState& gs) { return gs.player.dashSpeed; }

void setPlayerHorizontalVelocity(GameState& gs, float vx) { gs.player.dashSpeed = vx; }

bool getGameVariable(const GameState& gs, const std::string& name, float& value) {
    switch (gameVarFromName(name)) {
        case GameVar::Gems: value = static_cast<float>(gs.round.gems); return true;
        case GameVar::Hearts: value = static_cast<float>(gs.round.hearts); return true;
        // Always reports the kScriptMaxHearts limit, not a value stored in the round.
        case GameVar::MaxHearts: value = static_cast<float>(kScriptMaxHearts); return true;
        case GameVar::X: value = gs.player.body.getPosition().x; return true;
        case GameVar::Y: value = gs.player.body.getPosition().y; return true;
        case GameVar::Vx: value = playerHorizontalVelocity(gs); return true;
        case GameVar::Vy: value = gs.player.velocityY; return true;
        case GameVar::Time: value = gs.player.playTime; return true;
        // Zones count from 1 for scripts.
        case GameVar::Zone: value = static_cast<float>(gs.round.zone + 1); return true;
        case GameVar::Round: value = static_cast<float>(gs.round.round); return true;
        case GameVar::OnGround: value = gs.player.onGround ? 1.f : 0.f; return true;
        case GameVar::Air: value = gs.round.air; return true;
        case GameVar::Mysterious: value = gs.round.form.active ? 1.f : 0.f; return true;
        case GameVar::Gravity: value = gs.physics.gravity / kBaseGravity; return true;
        case GameVar::Speed: value = gs.physics.runSpeed / kBaseRunSpeed; return true;
        case GameVar::Jump: value = gs.physics.jumpVelocity / kBaseJump; return true;
        case GameVar::Size: value = gs.player.radius / kBaseRadius; return true;
        case GameVar::None: return false;
    }
    return false;
}

bool setGameVariable(GameState& gs, const std::string& name, float v) {
    GameVar var = gameVarFromName(name);
    if (var == GameVar::None) return false;
    // A NaN write still counts as a known variable, so true is returned, but nothing changes.
    if (std::isnan(v)) return true;
    // The position is read once, so setting x keeps the current y, and setting y keeps the current
    // x.
    const sf::Vector2f pos = gs.player.body.getPosition();
    switch (var) {
        case GameVar::Gems: gs.round.gems = zelk::truncateClamped(v, 0, 1000000000); break;
        case GameVar::Hearts:
            // Writing hearts can never go below 1. Losing the last heart only happens through hurt
            // or die.
            gs.round.hearts = zelk::truncateClamped(v, 1, kScriptMaxHearts);
            break;
        case GameVar::X:
            setPlayerPosition(gs, clampToCourse(v, gs.round.courseLength), pos.y);
            break;
        case GameVar::Y: setPlayerPosition(gs, pos.x, clampF(v, -400.f, 650.f)); break;
        case GameVar::Vx: setPlayerHorizontalVelocity(gs, clampF(v, -1500.f, 1500.f)); break;
        case GameVar::Vy:
            gs.player.velocityY = clampF(v, -2000.f, 2000.f);
            // Any vertical velocity set by a script also marks the player as not on the ground, as
            // boost does.
            gs.player.onGround = false;
            break;
        case GameVar::Air: gs.round.air = clampF(v, 0.f, kScriptMaxAir); break;
        case GameVar::Gravity: gs.physics.gravity = clampF(v, 0.1f, 4.f) * kBaseGravity; break;
        case GameVar::Speed: gs.physics.runSpeed = clampF(v, 0.2f, 4.f) * kBaseRunSpeed; break;
        case GameVar::Jump: gs.physics.jumpVelocity = clampF(v, 0.2f, 4.f) * kBaseJump; break;
        case GameVar::Size: setPlayerRadius(gs, clampF(v, 0.4f, 1.6f) * kBaseRadius); break;
        // MaxHearts, Time, Zone, Round, OnGround and Mysterious end up here: the write is accepted
        // but changes nothing.
        default: break;  // read-only
    }
    return true;
}

void runGameCommand(GameState& gs, const zelk::Stmt& stmt, std::span<const float> args,
                    const std::string& text) {
    auto arg = [&](std::size_t i, float fallback) { return i < args.size() ? args[i] : fallback; };
    switch (stmt.kind) {
        case zelk::StmtKind::Say: runSay(gs, text); break;
        case zelk::StmtKind::Heal: {
            int amount = zelk::truncateClamped(arg(0, 1.f), 1, kScriptMaxHearts);
            // Healing adds at least 1 and never raises hearts above kScriptMaxHearts.
            gs.round.hearts = std::min(gs.round.hearts + amount, kScriptMaxHearts);
            break;
        }
        case zelk::StmtKind::Hurt: {
            // Bounded so that piles of queued damage cannot overflow.
            int amount = zelk::truncateClamped(arg(0, 1.f), 1, 1000);
            // Damage is only queued here; applyScriptDamage takes one hit and then removes the
            // rest, or nothing if the hit is blocked.
            gs.script.queuedDamage = std::min(gs.script.queuedDamage + amount, 1000);
            break;
        }
        // The death itself happens in applyScriptDamage, which clears the flag, ends any form and
        // sets hearts to 0.
        case zelk::StmtKind::Die: gs.script.deathRequested = true; break;
        case zelk::StmtKind::Boost:
            setPlayerHorizontalVelocity(gs, clampF(arg(0, 0.f), -1500.f, 1500.f));
            gs.player.velocityY = clampF(arg(1, 0.f), -2000.f, 2000.f);
            gs.player.onGround = false;
            break;
        case zelk::StmtKind::Spawn: runSpawn(gs, stmt, args); break;
        case zelk::StmtKind::Color: runColour(gs, stmt, args); break;
        case zelk::StmtKind::Sound:
            // The sound also needs a sound volume of at least 1.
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
    hooks.runCommand = [&gs](const zelk::Stmt& stmt, std::span<const float> args,
                             const std::string& text) { runGameCommand(gs, stmt, args, text); };
    return hooks;
}
