// Bursts and sparkles: short-lived particles that fly out from a point and
// fade. Purely for show; nothing touches them.
#include <algorithm>
#include <cmath>

#include "game/core/world.h"
#include "game/objects/objects.h"

namespace {

constexpr float kDrag = 1.5f;  // share of speed lost per second

// Gives lo plus a random share of hi - lo, drawing on the round's shared random state.
float between(PlayRandom& random, float lo, float hi) { return lo + (hi - lo) * randomFraction(random); }

// Starting speed that carries a particle `distance` px over `life` seconds
// against the drag.
float speedFor(float distance, float life) { return distance * kDrag / (1.f - std::exp(-kDrag * life)); }

// One of four white-to-orange colours, picked by the next random number modulo 4.
sf::Color burstColour(PlayRandom& random) {
    static const sf::Color colours[] = {{255, 255, 255}, {255, 235, 110}, {255, 170, 50}, {255, 110, 40}};
    return colours[nextRandom(random) % 4];
}

// Past 3000 live particles new ones are dropped without notice, so a burst near the cap comes out
// partial.
void push(ObjectsState& o, const Particle& p) {
    if (o.particles.size() < kMaxParticles) o.particles.push_back(p);
}

}  // namespace

// The radius is clamped to 4...400 and the count to 8...48 at 0.6 per px: radius 26 gives 15
// particles, radius 40 gives 24. Size grows with radius up to 2.2 times.
void addBurst(World& world, sf::Vector2f at, float radius) {
    PlayRandom& random = world.random;
    radius = std::clamp(radius, 4.f, 400.f);
    int count = std::clamp(int(radius * 0.6f), 8, 48);
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Each particle gets its own slice of the circle (6.2832 for a full turn) with a random
        // place inside it, so the ring has no large gaps.
        float angle = 6.2832f * (float(i) + randomFraction(random)) / float(count);
        p.life = between(random, 0.35f, 0.6f);
        // Each particle travels 70 to 105 percent of the radius before it fades.
        float speed = speedFor(radius * between(random, 0.7f, 1.05f), p.life);
        p.position = at;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.size = between(random, 2.5f, 4.5f) * std::min(1.f + radius / 80.f, 2.2f);
        p.colour = burstColour(random);
        p.shape = 0;
        push(world.objects, p);
    }
}

// Five stars scattered within 14 px of the point drift upward, since y velocity is negative, in
// alternating white and yellow.
void addSparkle(World& world, sf::Vector2f at) {
    PlayRandom& random = world.random;
    for (int i = 0; i < 5; ++i) {
        Particle p;
        p.position = {at.x + between(random, -14.f, 14.f), at.y + between(random, -14.f, 14.f)};
        p.velocity = {between(random, -20.f, 20.f), between(random, -60.f, -25.f)};
        p.life = between(random, 0.45f, 0.7f);
        p.size = between(random, 4.f, 7.f);
        p.colour = i % 2 ? sf::Color(255, 240, 140) : sf::Color(255, 255, 255);
        p.shape = 1;
        push(world.objects, p);
    }
}

// A trail particle has no velocity; it fades where it was left.
void addTrailParticle(World& world, sf::Vector2f at, sf::Color colour, float size) {
    Particle p;
    p.position = at;
    p.life = 0.35f;
    p.size = size;
    p.colour = colour;
    p.shape = 2;
    push(world.objects, p);
}

void updateParticles(World& world, float dt) {
    auto& list = world.objects.particles;
    // The same drag as speedFor, applied exactly per frame: dt 1/60 keeps about 0.975 of the
    // speed. A negative dt counts as zero so speeds never grow.
    float keep = std::exp(-kDrag * std::max(dt, 0.f));
    for (Particle& p : list) {
        p.age += dt;
        p.position += p.velocity * dt;
        p.velocity *= keep;
    }
    // Written as !(age < life) so a particle whose age has become NaN is removed too.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Particle& p) { return !(p.age < p.life); }),
               list.end());
}
