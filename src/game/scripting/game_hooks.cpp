/*
 * Connects the zelk script runtime to live game state. Each variable name resolves to a GameVar
 * number that the ById functions read and write; the name-based calls only resolve and then
 * delegate. Every variable write is clamped to a fixed range, and NaN writes are dropped. Commands
 * are dispatched on the statement kind: "hurt" and "die" only queue work in the script state for
 * applyScriptDamage. makeGameHooks bundles all of this as callbacks over one world.
 */
#include "game/scripting/game_hooks.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "game/core/world.h"
#include "game/cast/character_look.h"
#include "game/objects/objects.h"
#include "game/scripting/spawn.h"

namespace {

// Each enumerator's position is the id that resolveGameVariable hands out, so reordering changes
// what an already resolved id refers to.
enum class GameVar {
    Gems, Hearts, MaxHearts, X, Y, Vx, Vy, Time, Zone, Round, OnGround, Air, Mysterious,
    Gravity, Speed, Jump, Size, None
};

// Compares only against the names of the same length.
GameVar gameVarFromName(std::string_view name) {
    auto is = [name](std::string_view word) { return name == word; };
    // Matching is exact and case-sensitive, so names like "X" or "onGround" give None.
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

// Scale factors are measured against these bases, e.g. physics.gravity 1800 reads as gravity 1.5.
constexpr float kBaseGravity = 1200.f;
constexpr float kBaseRunSpeed = 280.f;
// Negative, so a negative jump velocity reads as a positive factor, e.g. -750 reads as 1.5.
constexpr float kBaseJump = -500.f;
constexpr float kBaseRadius = 25.f;

// Clamp that turns NaN into 0 first, so no NaN reaches the player.
float clampF(float v, float lo, float hi) {
    if (std::isnan(v)) v = 0.f;
    return std::min(std::max(v, lo), hi);
}

// The radius is kept on both the player and its body in step, as the round loader does.
void setPlayerRadius(World& world, float radius) {
    world.player.radius = radius;
    world.player.body.radius = radius;
}

// Moves only the body; velocities and ground state are left as they were.
void setPlayerPosition(World& world, float x, float y) { world.player.body.position = sf::Vector2f(x, y); }

// Only these effect names are played; a "sound" step with any other name is ignored.
bool isEffectName(const std::string& name) {
    static const char* const names[] = {"jump",      "gem",       "spring", "hurt",
                                        "stomp",     "explosion", "stone",  "clear",
                                        "transform", "portal",    "dash",   "flap"};
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

void runColour(World& world, const zelk::Stmt& stmt, std::span<const float> args) {
    if (stmt.name == "rainbow") {
        world.script.colourMode = ScriptColourMode::Rainbow;
    } else if (stmt.name == "normal") {
        world.script.colourMode = ScriptColourMode::Normal;
        // Reapplying the character's look undoes a custom fill left by an earlier "color" step.
        applyCharacterLook(world.player, world.progress.world, world.progress.character);
    } else {
        // A missing channel reads 0 and each value passes through truncateClamped into 0-255, e.g.
        // color(300) gives red 255 with green and blue 0.
        auto channel = [&](std::size_t i) {
            return static_cast<sf::Uint8>(
                zelk::truncateClamped(i < args.size() ? args[i] : 0.f, 0, 255));
        };
        world.script.colourMode = ScriptColourMode::Custom;
        world.script.customColour = sf::Color(channel(0), channel(1), channel(2), 255);
        // A custom colour is written to the body at once; rainbow only sets the mode.
        world.player.body.fill = world.script.customColour;
    }
}

void runSpawn(World& world, const zelk::Stmt& stmt, std::span<const float> args) {
    auto kind = spawnKindFromName(stmt.name);
    // Unknown spawn names, and points that spawnPoint rejects, are dropped without effect.
    if (!kind) return;
    RoundState& r = world.round;
    SpawnWorld around;
    around.player = world.player.body.position;
    around.groundLine = &r.course.groundLine;
    around.courseWidth = r.courseLength;
    around.badnikCount = static_cast<int>(world.objects.badniks.size());
    around.springCount = static_cast<int>(r.course.springs.size());
    auto at = spawnPoint(*kind, args, around);
    if (!at) return;
    switch (*kind) {
        case SpawnKind::Gem:
            // Gems stop being added once gemList holds kSpawnGemListLimit entries.
            if (r.gemList.size() < kSpawnGemListLimit) r.gemList.push_back({*at, false});
            break;
        case SpawnKind::Crawler:
        case SpawnKind::Buzzer: {
            // Like the round's own badniks: the clock starts 0.7 s later per
            // badnik already there.
            float clock = 0.7f * static_cast<float>(world.objects.badniks.size());
            // With three badniks already present, the new one's clock starts at 2.1.
            addBadnik(world, *kind == SpawnKind::Crawler ? BadnikKind::Crawler : BadnikKind::Buzzer, *at, clock);
            break;
        }
        // Springs go into the round's copy of the course, so they last until a course is loaded
        // again.
        case SpawnKind::Spring: r.course.springs.push_back(*at); break;
    }
}

void runSay(World& world, const std::string& text) {
    // The text is cut to 80 characters and stays shown for 2.5 s, replacing any message already on
    // screen.
    world.round.messageText = text.substr(0, 80);
    world.round.messageTime = 2.5f;
    // The log stops growing at 100000 entries; later texts are still shown but not kept.
    if (world.script.recordSays && world.script.sayLog.size() < 100000)
        world.script.sayLog.push_back(world.round.messageText);
}

}  // namespace

// Only the dash speed is reported, not momentumX, so vx can differ from the player's actual
// sideways motion.
float playerHorizontalVelocity(const World& world) { return world.player.dashSpeed; }

void setPlayerHorizontalVelocity(World& world, float vx) { world.player.dashSpeed = vx; }

int resolveGameVariable(std::string_view name) {
    GameVar var = gameVarFromName(name);
    // Unknown names become -1, which callers can tell apart from real ids, since those are 0 or
    // more.
    return var == GameVar::None ? -1 : static_cast<int>(var);
}

float getGameVariableById(const World& world, int id) {
    switch (static_cast<GameVar>(id)) {
        case GameVar::Gems: return static_cast<float>(world.round.gems);
        case GameVar::Hearts: return static_cast<float>(world.round.hearts);
        case GameVar::MaxHearts: return static_cast<float>(kScriptMaxHearts);
        case GameVar::X: return world.player.body.position.x;
        case GameVar::Y: return world.player.body.position.y;
        case GameVar::Vx: return playerHorizontalVelocity(world);
        case GameVar::Vy: return world.player.velocityY;
        case GameVar::Time: return world.player.playTime;
        // The zone is stored 0-based but shown 1-based; the round is already stored 1-based.
        case GameVar::Zone: return static_cast<float>(world.round.zone + 1);
        case GameVar::Round: return static_cast<float>(world.round.round);
        case GameVar::OnGround: return world.player.onGround ? 1.f : 0.f;
        case GameVar::Air: return world.round.air;
        // Reads 1 only for an active form; a charge in progress still reads 0.
        case GameVar::Mysterious: return world.round.form.active ? 1.f : 0.f;
        case GameVar::Gravity: return world.physics.gravity / kBaseGravity;
        case GameVar::Speed: return world.physics.runSpeed / kBaseRunSpeed;
        case GameVar::Jump: return world.physics.jumpVelocity / kBaseJump;
        case GameVar::Size: return world.player.radius / kBaseRadius;
        case GameVar::None: break;
    }
    return 0.f;
}

// False for an unknown name, leaving value untouched.
bool getGameVariable(const World& world, const std::string& name, float& value) {
    int id = resolveGameVariable(name);
    if (id < 0) return false;
    value = getGameVariableById(world, id);
    return true;
}

// False for an unknown name; a known but read-only name still returns true while the write is
// ignored.
bool setGameVariable(World& world, const std::string& name, float v) {
    int id = resolveGameVariable(name);
    if (id < 0) return false;
    setGameVariableById(world, id, v);
    return true;
}

void setGameVariableById(World& world, int id, float v) {
    // NaN is dropped before any clamp, since clamps turn it into 0. The position is captured so
    // that a single-axis write keeps the other axis.
    if (std::isnan(v)) return;
    const sf::Vector2f pos = world.player.body.position;
    switch (static_cast<GameVar>(id)) {
        // Gems are clamped to 0 through 1000000000.
        case GameVar::Gems: world.round.gems = zelk::truncateClamped(v, 0, 1000000000); break;
        case GameVar::Hearts:
            // The floor of 1 means writing hearts can never kill; only "die" or damage does.
            world.round.hearts = zelk::truncateClamped(v, 1, kScriptMaxHearts);
            break;
        case GameVar::X:
            // clampToCourse keeps x within the course's length.
            setPlayerPosition(world, clampToCourse(v, world.round.courseLength), pos.y);
            break;
        // y is clamped to -400 through 650.
        case GameVar::Y: setPlayerPosition(world, pos.x, clampF(v, -400.f, 650.f)); break;
        case GameVar::Vx: setPlayerHorizontalVelocity(world, clampF(v, -1500.f, 1500.f)); break;
        case GameVar::Vy:
            world.player.velocityY = clampF(v, -2000.f, 2000.f);
            // Setting vy also clears onGround, the same as Boost does.
            world.player.onGround = false;
            break;
        case GameVar::Air: world.round.air = clampF(v, 0.f, kScriptMaxAir); break;
        // Writes are factors of the base, clamped to 0.1-4, e.g. writing 10 gives 4 and so gravity
        // 4800.
        case GameVar::Gravity: world.physics.gravity = clampF(v, 0.1f, 4.f) * kBaseGravity; break;
        case GameVar::Speed: world.physics.runSpeed = clampF(v, 0.2f, 4.f) * kBaseRunSpeed; break;
        case GameVar::Jump: world.physics.jumpVelocity = clampF(v, 0.2f, 4.f) * kBaseJump; break;
        // A size of 0.4-1.6 gives a radius of 10-40 px.
        case GameVar::Size: setPlayerRadius(world, clampF(v, 0.4f, 1.6f) * kBaseRadius); break;
        default: break;  // read-only, or not a game variable
    }
}

void runGameCommand(World& world, const zelk::Stmt& stmt, std::span<const float> args,
                    const std::string& text) {
    // Missing arguments take the given fallback, so heal and hurt default to 1 and boost to 0.
    auto arg = [&](std::size_t i, float fallback) { return i < args.size() ? args[i] : fallback; };
    switch (stmt.kind) {
        case zelk::StmtKind::Say: runSay(world, text); break;
        case zelk::StmtKind::Heal: {
            // A heal is at least 1 and the result is capped at the maximum, e.g. hearts 2 with
            // heal(5) gives amount 3 and hearts 3.
            int amount = zelk::truncateClamped(arg(0, 1.f), 1, kScriptMaxHearts);
            world.round.hearts = std::min(world.round.hearts + amount, kScriptMaxHearts);
            break;
        }
        case zelk::StmtKind::Hurt: {
            // Bounded so that piles of queued damage cannot overflow.
            int amount = zelk::truncateClamped(arg(0, 1.f), 1, 1000);
            // Only queued here; applyScriptDamage turns it into hearts after the frame's "every"
            // handlers.
            world.script.queuedDamage = std::min(world.script.queuedDamage + amount, 1000);
            break;
        }
        // Only flagged here; applyScriptDamage ends any form and sets dead.
        case zelk::StmtKind::Die: world.script.deathRequested = true; break;
        case zelk::StmtKind::Boost:
            setPlayerHorizontalVelocity(world, clampF(arg(0, 0.f), -1500.f, 1500.f));
            world.player.velocityY = clampF(arg(1, 0.f), -2000.f, 2000.f);
            world.player.onGround = false;
            break;
        case zelk::StmtKind::Spawn: runSpawn(world, stmt, args); break;
        case zelk::StmtKind::Color: runColour(world, stmt, args); break;
        case zelk::StmtKind::Sound:
            // The name doubles as the sound to play, so it must be one of the listed effects.
            if (isEffectName(stmt.name)) playSound(world, stmt.name);
            break;
        default: break;
    }
}

// Every callback captures world by reference, so the hooks must be built afresh for each world and
// never kept longer than it.
zelk::ScriptHooks makeGameHooks(World& world) {
    zelk::ScriptHooks hooks;
    hooks.getVariable = [&world](const std::string& name, float& value) {
        return getGameVariable(world, name, value);
    };
    hooks.setVariable = [&world](const std::string& name, float value) {
        return setGameVariable(world, name, value);
    };
    hooks.resolveVariable = &resolveGameVariable;
    hooks.getVariableById = [&world](int id) { return getGameVariableById(world, id); };
    hooks.setVariableById = [&world](int id, float value) { setGameVariableById(world, id, value); };
    hooks.runCommand = [&world](const zelk::Stmt& stmt, std::span<const float> args,
                             const std::string& text) { runGameCommand(world, stmt, args, text); };
    // Scripts draw from the game's own random stream, so script randomness advances the same
    // sequence as the game.
    hooks.randomNumber = [&world] { return nextRandom(world.random); };
    // A pointer, so the runtime spends the shared frame budget directly; beginScriptFrame refills
    // it.
    hooks.frameWork = &world.script.frameWork;
    return hooks;
}
