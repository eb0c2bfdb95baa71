// Bursts and sparkles: short-lived particles that fly out from a point and
// fade. Purely for show; nothing touches them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/game_state.h"
#include "game/objects/objects.h"

namespace {

constexpr float kDrag = 1.5f;  // share of speed lost per second

float random01() { return float(std::rand()) / float(RAND_MAX); }

float between(float lo, float hi) { return lo + (hi - lo) * random01(); }

// Starting speed that carries a particle `distance` px over `life` seconds
// against the drag.
float speedFor(float distance, float life) { return distance * kDrag / (1.f - std::exp(-kDrag * life)); }

sf::Color burstColour() {
    static const sf::Color colours[] = {{255, 255, 255}, {255, 235, 110}, {255, 170, 50}, {255, 110, 40}};
    return colours[std::rand() % 4];
}

void push(ObjectsState& o, const Particle& p) {
    if (o.particles.size() < kMaxParticles) o.particles.push_back(p);
}

}  // namespace

void addBurst(GameState& gs, sf::Vector2f at, float radius) {
    radius = std::clamp(radius, 4.f, 400.f);
    int count = std::clamp(int(radius * 0.6f), 8, 48);
    for (int i = 0; i < count; ++i) {
        Particle p;
        float angle = 6.2832f * (float(i) + random01()) / float(count);
        p.life = between(0.35f, 0.6f);
        float speed = speedFor(radius * between(0.7f, 1.05f), p.life);
        p.position = at;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.size = between(2.5f, 4.5f) * std::min(1.f + radius / 80.f, 2.2f);
        p.colour = burstColour();
        p.shape = 0;
        push(gs.objects, p);
    }
}

void addSparkle(GameState& gs, sf::Vector2f at) {
    for (int i = 0; i < 5; ++i) {
        Particle p;
        p.position = {at.x + between(-14.f, 14.f), at.y + between(-14.f, 14.f)};
        p.velocity = {between(-20.f, 20.f), between(-60.f, -25.f)};
        p.life = between(0.45f, 0.7f);
        p.size = between(4.f, 7.f);
        p.colour = i % 2 ? sf::Color(255, 240, 140) : sf::Color(255, 255, 255);
        p.shape = 1;
        push(gs.objects, p);
    }
}

void updateParticles(GameState& gs, float dt) {
    auto& list = gs.objects.particles;
    float keep = std::exp(-kDrag * std::max(dt, 0.f));
    for (Particle& p : list) {
        p.age += dt;
        p.position += p.velocity * dt;
        p.velocity *= keep;
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const Particle& p) { return !(p.age < p.life); }),
               list.end());
}
