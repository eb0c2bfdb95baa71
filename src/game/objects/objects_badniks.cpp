// Crawlers walk to and fro on the ground line; Buzzers hover and fire at a
// player below them. Falling onto one breaks it and bounces the player;
// any other touch hurts, unless a form is on.
#include <algorithm>
#include <cmath>

#include "game/core/world.h"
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

void moveCrawler(const World& world, Badnik& b) {
    b.position.x = b.home.x + kCrawlerReach * std::sin(b.clock * kCrawlerPace);
    b.position.y = groundHeightAt(world.round.course.groundLine, b.position.x) - kCrawlerLift;
}

void moveBuzzer(World& world, Badnik& b, float dt) {
    b.position.x = b.home.x + kBuzzerReach * std::sin(b.clock * kBuzzerPace);
    b.position.y = b.home.y + kBuzzerBob * std::sin(b.clock * kBuzzerBobPace);
    sf::Vector2f d = objrules::playerCentre(world) - b.position;
    bool below = d.y > 0.f && std::fabs(d.x) < kBuzzerSight;
    if (!below || !(std::fmod(b.clock, kBuzzerReload) < dt)) return;
    if (world.objects.shots.size() >= kMaxShots) return;
    float length = std::max(std::sqrt(d.x * d.x + d.y * d.y), 1.f);
    world.objects.shots.push_back({b.position + sf::Vector2f(0.f, kShotDrop), d / length * kShotSpeed});
}

// The badnik is marked first: the "stomp" handlers of mod scripts run in
// the middle of this and may add badniks or restart the round.
void breakBadnik(World& world, Badnik& b, bool stomped) {
    b.alive = false;
    sf::Vector2f at = b.position;
    playSound(world, "stomp");
    raiseScriptEvent(world, "stomp");
    addBurst(world, at, 26.f);
    addSparkle(world, at);
    if (stomped) world.player.velocityY = kStompBounce;
}

// True when the badnik was broken by this touch.
bool touchBadnik(World& world, Badnik& b) {
    if (!touchesPlayer(world.player, b.position, kBadnikRadius)) return false;
    bool stomp = world.player.velocityY > 0.f && objrules::playerCentre(world).y < b.position.y - 4.f;
    if (stomp || objrules::inForm(world)) {
        breakBadnik(world, b, stomp);
        return true;
    }
    hurtPlayer(world);
    return false;
}

}  // namespace

void addBadnik(World& world, BadnikKind kind, sf::Vector2f home, float clock) {
    Badnik b;
    b.kind = kind == BadnikKind::Buzzer ? BadnikKind::Buzzer : BadnikKind::Crawler;  // any other number walks
    b.home = home;
    b.position = home;
    b.clock = clock;
    b.alive = true;
    world.objects.badniks.push_back(b);
}

void updateBadniks(World& world) {
    ObjectsState& o = world.objects;
    if (world.round.modRules.noBadniks) {
        o.badniks.clear();
        return;
    }
    float dt = world.dt;
    int broken = 0;
    // By index: a script run from here may add to the list.
    for (std::size_t i = 0; i < o.badniks.size(); ++i) {
        Badnik& b = o.badniks[i];
        if (!b.alive) continue;
        b.clock += dt;
        if (b.kind == BadnikKind::Buzzer)
            moveBuzzer(world, b, dt);
        else
            moveCrawler(world, b);
        if (touchBadnik(world, b)) ++broken;
    }
    // One report for the whole frame, however many broke.
    if (broken > 0) emit(world, BadniksStomped{broken});
}

void updateBuzzerShots(World& world) {
    auto& shots = world.objects.shots;
    const auto& ground = world.round.course.groundLine;
    float dt = world.dt;
    float playerX = objrules::playerCentre(world).x;
    bool hit = false;
    auto gone = [&](Shot& s) {
        s.position += s.velocity * dt;
        if (touchesPlayer(world.player, s.position, kShotRadius)) return hit = true;
        if (s.position.y > groundHeightAt(ground, s.position.x)) return true;
        return !(std::fabs(s.position.x - playerX) <= kShotRange);
    };
    shots.erase(std::remove_if(shots.begin(), shots.end(), gone), shots.end());
    if (hit) hurtPlayer(world);
}
