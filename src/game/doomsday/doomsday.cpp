/*
 * Runs the Doomsday Zone frame by frame. doomsdayFrame takes the autoplayer's input when it has
 * been handed the fight, then advances every clock and the scroll, flies the player, and runs the
 * current phase. After that it moves asteroids, enemies, gems and shots and keeps the player on
 * screen, in that order. The phase machine goes from intro to flight after a fixed time, from
 * flight to the rival's arrival after kDoomFlightSeconds or to failure when energy runs out, and
 * from failure back to the flight or the fight after a pause. All of it lives in world.doomsday,
 * which resetZone resets wholesale and startDoomsdayFight resets in part.
 */
#include "game/doomsday/doomsday.h"

#include <algorithm>
#include <cmath>

#include "game/cast/character_look.h"
#include "game/cast/zones.h"
#include "game/core/world.h"
#include "game/doomsday/doomsday_autoplay.h"
#include "game/doomsday/doomsday_internal.h"
#include "game/objects/objects.h"
#include "game/round/round_flow.h"

namespace {

constexpr float kScrollSpeed = 230.f;
constexpr float kIntroSeconds = 2.8f;
constexpr float kFailSeconds = 2.6f;

// Timers stop at zero instead of going negative, so a test of `> 0` means the timer is still
// running.
void countDown(float& t, float dt) { t = std::max(t - dt, 0.f); }

// Everything back to the zone's start, the player in his normal form and
// the zone's Divine look.
void resetZone(World& world) {
    DoomsdayState& d = world.doomsday;
    // Replacing the whole state also puts the phase back to intro, energy to 100 and the spawn
    // lists to empty; the rival's name is filled in again after it.
    d = DoomsdayState{};
    CharacterRef rival = bossCharacter(world.progress.world);
    d.rivalName = characterName(rival.world, rival.index);
    endForm(world.round.form);
    applyCharacterLook(world.player, world.progress.world, world.progress.character);
    world.objects.particles.clear();
}

float scrollSpeed(const DoomsdayState& d) {
    if (d.phase == DoomIntro || d.phase == DoomFlight) return kScrollSpeed;
    // The scroll slows linearly to a stop over the first 2 s of the arrival: 1 s in, it is 230 *
    // 0.5 = 115 px per second.
    if (d.phase == DoomRivalArrives) return kScrollSpeed * std::max(1.f - d.phaseTime / 2.f, 0.f);
    return 0.f;
}

void advanceClocks(World& world, float dt) {
    DoomsdayState& d = world.doomsday;
    d.phaseTime += dt;
    if (d.phase == DoomFlight) d.flightTime += dt;
    world.player.playTime += dt;
    countDown(d.protection, dt);
    countDown(d.dashTime, dt);
    countDown(d.dashCooldown, dt);
    countDown(d.rivalProtection, dt);
    countDown(d.lineTime, dt);
    countDown(d.flashTime, dt);
    float scroll = scrollSpeed(d) * dt;
    d.scrollX += scroll;
    // The player moves with the view, so without input he keeps his place on the screen.
    d.player.x += scroll;
}

void runPhase(World& world) {
    DoomsdayState& d = world.doomsday;
    switch (d.phase) {
        case DoomIntro:
            if (d.phaseTime >= kIntroSeconds) doom::enterPhase(d, DoomFlight);
            break;
        case DoomFlight:
            d.energy -= 1.4f * world.dt;
            doom::spawnFlightThings(world);
            if (d.energy <= 0.f) {
                d.energy = 0.f;
                doom::fail(world, DoomFlight, "Your Divine power ran out...");
            } else if (d.flightTime >= kDoomFlightSeconds) {
                doom::enterPhase(d, DoomRivalArrives);
                // He appears 920 px right of the view's left edge, beyond the farthest the player
                // can fly (scrollX + 770).
                d.rival = {d.scrollX + 920.f, 300.f};
            }
            break;
        case DoomFight: doom::runFight(world, world.dt); break;
        case DoomFailed:
            if (d.phaseTime < kFailSeconds) break;
            // A lost fight restarts only the fight. A failed flight resets the whole zone and goes
            // straight to the flight, skipping the intro.
            if (d.restartPhase == DoomFight) {
                startDoomsdayFight(world);
            } else {
                resetZone(world);
                doom::enterPhase(world.doomsday, DoomFlight);
            }
            break;
        default: doom::runStory(world); break;
    }
}

}  // namespace

void startDoomsdayZone(World& world) { resetZone(world); }

void startDoomsdayFight(World& world) {
    DoomsdayState& d = world.doomsday;
    doom::enterPhase(d, DoomFight);
    d.fightHearts = 5;
    d.rivalHits = 0;
    d.rivalStep = 0;
    d.stepTime = d.fightTime = 0.f;
    d.hoverCount = d.dashCount = d.throwsDone = 0;
    d.rival = {d.scrollX + 600.f, 260.f};
    d.player = {d.scrollX + 200.f, 300.f};
    d.shots.clear();
    d.protection = d.dashTime = d.dashCooldown = d.rivalProtection = 0.f;
    d.look = DoomsdayLook::Mysterious;
}

void restartDoomsdayZone(World& world) {
    if (world.doomsday.phase == DoomFight)
        startDoomsdayFight(world);
    else
        startDoomsdayZone(world);
}

void handDoomsdayFightToAutoplayer(World& world) {
    DoomsdayState& d = world.doomsday;
    // A fight that is on or already won is kept as it is; otherwise the fight begins fresh.
    if (d.phase != DoomFight && d.phase != DoomWon) startDoomsdayFight(world);
    d.autoplay = true;
}

void doomsdayFrame(World& world) {
    float dt = world.dt;
    DoomsdayState& d = world.doomsday;
    // The autoplayer's input replaces the keys before anything reads them; the counter rises every
    // frame, so the dash key alternates.
    if (d.autoplay) world.input = doomsdayAutoplayInput(d, d.autoplayFrame++);
    advanceClocks(world, dt);
    doom::flyPlayer(world, dt);
    runPhase(world);
    doom::moveAsteroids(world, dt);
    doom::moveEnemies(world, dt);
    doom::takeGems(world);
    doom::moveShots(world, dt);
    doom::keepPlayerOnScreen(world);
    updateParticles(world, dt);
}

// Only the flight and the fight have a title; every other phase gives an empty string.
std::string doomsdayTitle(const DoomsdayState& d) {
    if (d.phase == DoomFlight) return "DOOMSDAY ZONE";
    if (d.phase == DoomFight) return "RIVAL: " + d.rivalName + " - MYSTERIOUS FORM";
    return "";
}

std::string doomsdayHelp(const DoomsdayState& d, const KeyNames& keys) {
    if (d.phase == DoomFlight)
        return flyingKeys(keys) + " / arrows: fly    Grab gems to keep your Divine energy up!\nAsteroids and shots drain it - smash "
               "badniks for a little back.";
    if (d.phase == DoomFight)
        return "SPACE: dash (aim with " + flyingKeys(keys) + " / arrows)\nDash into him while he's dizzy or throwing energy - he blocks "
               "otherwise!";
    return "";
}

float rivalSpeedFactor(const DoomsdayState& d) { return d.rivalHits >= 4 ? 1.35f : 1.f; }
