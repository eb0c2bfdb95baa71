// Crawlers walk to and fro on the ground line; Buzzers hover and fire at a
// player below them. Falling onto one breaks it and bounces the player;
// any other touch hurts, unless a form is on.
#include <algorithm>
#include <cmath>

#include "achievements/achievements.h"
#include "app/game_state.h"
#include "app/sound.h"
#include "game/player/movement.h"
#include "game/objects/objects.h"
#include "game/objects/objects_rules.h"
#include "game/round/round_flow.h"
#include "game/scripting/script_events.h"

namespace {

constexpr float kBadnikRadius = 15.f;
constexpr float kCrawlerReach = 80.f, kCrawlerPace = 0.75f, kCrawlerLift = 14.f;
constexpr float kBuzzerReach = 110.f, kBuzzerPace = 0.9f, kBuzzerBob = 12.f, kBuzzerBobPace = 3.f;
constexpr float kBuzzerSight = 280.f, kBuzzerReload = 2.6f, kShotSpeed = 210.f, kShotDrop = 14.f;
constexpr float kStompBounce = -400.f;
constexpr float kShotRadius = 5.f, kShotRange = 700.f;

void moveCrawler(const GameState& gs, Badnik& b) {
    b.position.x = b.home.x + kCrawlerReach * std::sin(b.clock * kCrawlerPace);
    b.position.y = groundHeightAt(gs.round.course.groundLine, b.position.x) - kCrawlerLift;
}

void moveBuzzer(GameState& gs, Badnik& b, float dt) {
    b.position.x = b.home.x + kBuzzerReach * std::sin(b.clock * kBuzzerPace);
    b.position.y = b.home.y + kBuzzerBob * std::sin(b.clock * kBuzzerBobPace);
    sf::Vector2f d = objrules::playerCentre(gs) - b.position;
    bool below = d.y > 0.f && std::fabs(d.x) < kBuzzerSight;
    if (!below || !(std::fmod(b.clock, kBuzzerReload) < dt)) return;
    if (gs.objects.shots.size() >= kMaxShots) return;
    float length = std::max(std::sqrt(d.x * d.x + d.y * d.y), 1.f);
    gs.objects.shots.push_back({b.position + sf::Vector2f(0.f, kShotDrop), d / length * kShotSpeed});
}

// The badnik is marked first: the "stomp" handlers of mod scripts run in
// the middle of this and may add badniks or restart the round.
void breakBadnik(GameState& gs, Badnik& b, bool stomped) {
    b.alive = false;
    sf::Vector2f at = b.position;
    playEffect(gs, "stomp");
    gs.achievements.stomps += 1;
    raiseScriptEvent(gs, "stomp");
    addBurst(gs, at, 26.f);
    addSparkle(gs, at);
    if (stomped) gs.player.velocityY = kStompBounce;
}

// True when the badnik was broken by this touch.
bool touchBadnik(GameState& gs, Badnik& b) {
    if (!touchesPlayer(gs.player, b.position, kBadnikRadius)) return false;
    bool stomp = gs.player.velocityY > 0.f && objrules::playerCentre(gs).y < b.position.y - 4.f;
    if (stomp || objrules::inForm(gs)) {
        breakBadnik(gs, b, stomp);
        return true;
    }
    hurtPlayer(gs);
    return false;
}

}  // namespace

void addBadnik(GameState& gs, int kind, sf::Vector2f home, float clock) {
    Badnik b;
    b.kind = kind == Buzzer ? Buzzer : Crawler;
    b.home = home;
    b.position = home;
    b.clock = clock;
    b.alive = true;
    gs.objects.badniks.push_back(b);
}

void updateBadniks(GameState& gs) {
    ObjectsState& o = gs.objects;
    if (gs.round.modRules.noBadniks) {
        o.badniks.clear();
        return;
    }
    float dt = gs.dt;
    int broken = 0;
    // By index: a script run from here may add to the list.
    for (std::size_t i = 0; i < o.badniks.size(); ++i) {
        Badnik& b = o.badniks[i];
        if (!b.alive) continue;
        b.clock += dt;
        if (b.kind == Buzzer)
            moveBuzzer(gs, b, dt);
        else
            moveCrawler(gs, b);
        if (touchBadnik(gs, b)) ++broken;
    }
    if (broken == 0) return;
    // One write of the counters for the whole frame, however many broke.
    saveAchievements(gs);
    if (gs.achievements.stomps >= kBadnikBusterStomps) unlockAchievement(gs, AchBadnikBuster);
}

void updateBuzzerShots(GameState& gs) {
    auto& shots = gs.objects.shots;
    const auto& ground = gs.round.course.groundLine;
    float dt = gs.dt;
    float playerX = objrules::playerCentre(gs).x;
    bool hit = false;
    auto gone = [&](Shot& s) {
        s.position += s.velocity * dt;
        if (touchesPlayer(gs.player, s.position, kShotRadius)) return hit = true;
        if (s.position.y > groundHeightAt(ground, s.position.x)) return true;
        return !(std::fabs(s.position.x - playerX) <= kShotRange);
    };
    shots.erase(std::remove_if(shots.begin(), shots.end(), gone), shots.end());
    if (hit) hurtPlayer(gs);
}
