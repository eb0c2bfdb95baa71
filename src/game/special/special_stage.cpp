/*
 * Runs the sphere stage frame by frame. startSpecialStage fills the state from the grid builder,
 * and specialStageFrame moves through Intro, Running, Won and Lost by phaseTime. While the stage
 * runs, run advances the runner centre by centre, calling reachCentre at each one for spheres,
 * turns and jumps. pressSpecialKey only records a pending turn or a jump for those steps to carry
 * out. A win writes the stone into progress and asks for a save; both results go back to the
 * course after a pause.
 */
#include "game/special/special_stage.h"

#include <algorithm>
#include <cmath>

#include "game/cast/zones.h"
#include "game/core/world.h"
#include "game/special/stage_entry.h"

namespace {

std::string introHelp(const KeyNames& keys) {
    return "\n\nCollect all the blue spheres!\nDon't touch the red ones.\n\n" + keys.left + " / " + keys.right +
           ": turn     " + keys.jump + ": jump";
}

int wrapCell(float v) {
    // Rounding comes before the modulo, so 15.6 maps to 0 (16 % 16) and -1 maps to 15.
    int n = int(std::lround(v)) % kSpecialGridSize;
    return n < 0 ? n + kSpecialGridSize : n;
}

float wrapCoordinate(float v) {
    // fmod keeps the sign of v, so -0.5 gives -0.5, which is lifted to 15.5.
    float w = std::fmod(v, float(kSpecialGridSize));
    return w < 0.f ? w + float(kSpecialGridSize) : w;
}

// The runner's coordinate along its direction of travel, and its sign.
float& axisOf(SpecialStageState& s) { return specialStep(s.direction).x != 0 ? s.position.x : s.position.y; }
// Right (1, 0) gives +1; up (0, -1) gives -1.
float axisSign(const SpecialStageState& s) {
    sf::Vector2i d = specialStep(s.direction);
    return float(d.x + d.y);
}

void startJump(SpecialStageState& s) {
    float x = axisOf(s);
    float sign = axisSign(s);
    // The landing is two cells past the nearest centre. jumpCellsLeft counts the centres run will
    // reach, up to and including the landing one. At x = 3.4 heading +, the runner lands at 5
    // after centres 4 and 5 (2, length 1.6). Heading -, it lands at 1 after 3, 2 and 1 (3, length
    // 2.4).
    float landing = std::round(x) + 2.f * sign;
    s.jumpLength = std::fabs(landing - x);
    s.jumpCellsLeft = sign > 0.f ? int(landing - std::floor(x)) : int(std::ceil(x) - landing);
    s.jumpProgress = 0.f;
    s.queuedJump = false;
}

void awardSecretStone(World& world) {
    Progress& p = world.progress;
    int stone = -1;
    // Takes the lowest-numbered stone not yet held.
    for (int i = 0; i < kStoneCount && stone < 0; ++i)
        if (!(p.stonesMask & (1 << i))) stone = i;
    std::string& text = world.special.resultText;
    // When every stone is already held, the mask stays as it is and only the text is set.
    if (stone < 0) {
        text = "You have all 7 Secret Stones!";
        return;
    }
    p.stonesMask |= 1 << stone;
    text = "You got the " + stoneColourName(stone) + " Secret Stone!\n(" + std::to_string(stonesIn(p.stonesMask)) +
           " / 7)";
    if ((p.stonesMask & kAllStones) == kAllStones) text += "\n\nYou have all 7 Secret Stones!";
}

void awakenDivineStoneOfStage(World& world) {
    Progress& p = world.progress;
    int k = world.special.divineIndex;
    p.divineMask |= 1 << k;
    std::string& text = world.special.resultText;
    text = "Divine Stone " + std::to_string(k + 1) + " has awakened!\n(" + std::to_string(stonesIn(p.divineMask)) +
           " / 7)";
    if ((p.divineMask & kAllStones) == kAllStones) text += "\n\nAll 7 Divine Stones have awakened!";
}

void win(World& world) {
    SpecialStageState& s = world.special;
    // Setting the phase first makes run's loop stop after this centre.
    s.phase = SpecialPhase::Won;
    s.phaseTime = 0.f;
    if (s.divine)
        awakenDivineStoneOfStage(world);
    else
        awardSecretStone(world);
    playSound(world, "stone");
    // Progress is saved only on a win; a loss changes nothing in it.
    emit(world, SaveProgress{});
}

void lose(SpecialStageState& s) {
    s.phase = SpecialPhase::Lost;
    s.phaseTime = 0.f;
    s.resultText = s.divine ? "Out of luck!\nThe Divine Stone stays asleep." : "Out of luck!\nNo Secret Stone this time.";
}

// The runner stands on a cell centre: land or pass over, touch the sphere,
// take a pending turn, start a queued jump.
void reachCentre(World& world) {
    SpecialStageState& s = world.special;
    // Snapping removes float drift, so the cell lookup and the next step start from an exact
    // centre.
    s.position = {std::round(s.position.x), std::round(s.position.y)};
    bool landing = false;
    if (s.jumpCellsLeft > 0) {
        // Centres in mid-jump are passed over: no sphere is touched and no turn is taken.
        if (--s.jumpCellsLeft > 0) return;  // passed over untouched
        landing = true;
    }
    std::uint8_t& cell = s.grid[size_t(wrapCell(s.position.y))][size_t(wrapCell(s.position.x))];
    if (cell == CellBlue) {
        // A collected sphere turns red, so running over that cell again loses the stage.
        cell = CellRed;
        // The last blue sphere wins at once, before any pending turn is taken.
        if (--s.blueLeft <= 0) {
            win(world);
            return;
        }
    } else if (cell == CellRed) {
        lose(s);
        return;
    }
    if (s.pendingTurn != 0) {
        // Adding 4 keeps the value non-negative: direction 0 turned by -1 gives 3.
        s.direction = (s.direction + s.pendingTurn + 4) % 4;
        // viewTarget grows without bound; turnView eases viewAngle toward it.
        s.viewTarget += 90.f * float(s.pendingTurn);
        s.pendingTurn = 0;
    }
    // A queued jump starts only on landing, so back-to-back jumps chain from this centre.
    if (landing && s.queuedJump) startJump(s);
}

void run(World& world, float dt) {
    SpecialStageState& s = world.special;
    s.clock += dt;
    // Speed rises by 0.15 for every full 10 seconds of running, up to the top speed. For example,
    // base 3.0 at clock 25 gives 3.3.
    float speed = std::min(s.baseSpeed + 0.15f * std::floor(s.clock / 10.f), kSpecialTopSpeed);
    float remaining = speed * dt;
    // Moving centre to centre means no centre is skipped even on a long frame. The axis is fetched
    // each pass because reachCentre may turn the runner.
    while (remaining > 0.f && s.phase == SpecialPhase::Running) {
        float& a = axisOf(s);
        float sign = axisSign(s);
        // The next centre is strictly ahead: from exactly 3 heading +, it is 4, so a centre just
        // handled is not reached again.
        float next = sign > 0.f ? std::floor(a) + 1.f : std::ceil(a) - 1.f;
        float toNext = std::fabs(next - a);
        if (remaining < toNext) {
            a += sign * remaining;
            // Jump progress counts distance travelled, which specialJumpShare divides by
            // jumpLength.
            if (s.jumpCellsLeft > 0) s.jumpProgress += remaining;
            break;
        }
        a = next;
        if (s.jumpCellsLeft > 0) s.jumpProgress += toNext;
        remaining -= toNext;
        reachCentre(world);
    }
    // Wrapping happens once after the loop; wrapCell already handled positions past the edge
    // during it.
    s.position = {wrapCoordinate(s.position.x), wrapCoordinate(s.position.y)};
}

void turnView(SpecialStageState& s, float dt) {
    float step = 300.f * dt;
    float gap = s.viewTarget - s.viewAngle;
    // The view turns at 300 degrees per second and snaps to the target when within one step.
    s.viewAngle = std::fabs(gap) <= step ? s.viewTarget : s.viewAngle + std::copysign(step, gap);
}

}  // namespace

sf::Vector2i specialStep(int direction) {
    static const sf::Vector2i kSteps[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // The double modulo takes negative directions too: -1 gives index 3.
    return kSteps[((direction % 4) + 4) % 4];
}

void startSpecialStage(SpecialStageState& s, int level) {
    // Resets every field, the result text and view angles included, before the level's values are
    // set.
    s = SpecialStageState{};
    s.grid = buildSpecialGrid(level);
    s.blueLeft = countCells(s.grid, CellBlue);
    s.baseSpeed = specialBaseSpeed(level);
    s.divine = level >= kFirstDivineLevel;
    s.divineIndex = s.divine ? level - kFirstDivineLevel : 0;
}

void pressSpecialKey(SpecialStageState& s, SpecialKey key) {
    // Keys are ignored during the intro and the result pause.
    if (s.phase != SpecialPhase::Running) return;
    if (key == SpecialKey::TurnLeft) s.pendingTurn = -1;
    if (key == SpecialKey::TurnRight) s.pendingTurn = 1;
    if (key != SpecialKey::Jump) return;
    // Without a jump under way, one starts at once, even between centres. During a jump, a press
    // within the last 0.6 cells is queued for reachCentre to start on landing; earlier presses are
    // dropped.
    if (s.jumpCellsLeft <= 0)
        startJump(s);
    else if (s.jumpLength - s.jumpProgress < 0.6f)
        s.queuedJump = true;
}

void specialStageFrame(World& world) {
    SpecialStageState& s = world.special;
    float dt = world.dt;
    s.phaseTime += dt;
    turnView(s, dt);
    switch (s.phase) {
        case SpecialPhase::Intro:
            if (s.phaseTime >= kSpecialIntroSeconds) {
                s.phase = SpecialPhase::Running;
                s.phaseTime = 0.f;
            }
            break;
        case SpecialPhase::Running: run(world, dt); break;
        case SpecialPhase::Won:
            if (s.phaseTime >= kSpecialWonSeconds) returnToCourse(world);
            break;
        case SpecialPhase::Lost:
            if (s.phaseTime >= kSpecialLostSeconds) returnToCourse(world);
            break;
    }
}

std::string specialStageText(const SpecialStageState& s, const KeyNames& keys) {
    switch (s.phase) {
        case SpecialPhase::Intro:
            if (s.divine)
                return "DIVINE SPECIAL ZONE\nSpecial Stage " + std::to_string(s.divineIndex + 8) + introHelp(keys);
            return "SPECIAL ZONE" + introHelp(keys);
        case SpecialPhase::Running: return "Blue spheres left: " + std::to_string(s.blueLeft);
        default: return s.resultText;
    }
}

float specialJumpShare(const SpecialStageState& s) {
    // The length guard keeps the division defined; without a jump the share is 0.
    if (s.jumpCellsLeft <= 0 || s.jumpLength <= 0.f) return 0.f;
    return std::clamp(s.jumpProgress / s.jumpLength, 0.f, 1.f);
}
