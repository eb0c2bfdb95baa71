// The course's fixed furniture: cloud platforms, moving clouds, springs, dash
// panels, the goal post and the special portal.
#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>
#include <cmath>

#include "game/draw/play_scene.h"
#include "game/draw/draw_round.h"
#include "game/draw/draw_round_util.h"
#include "game/cast/zones.h"

using namespace rounddraw;

namespace {

// The fill for fixed platforms; moving clouds use a bluer white.
const sf::Color kCloudWhite(245, 248, 255);

// True when [left, right] overlaps the visible range; touching edges count as overlap.
bool inRange(XRange r, float left, float right) { return right >= r.left && left <= r.right; }

void addDisc(sf::VertexArray& va, sf::Vector2f c, float rad, sf::Color col) {
    // A fan of 14 triangles around the centre; 6.2832 is a full turn in radians.
    const int n = 14;
    for (int k = 0; k < n; ++k) {
        float a0 = 6.2832f * float(k) / n, a1 = 6.2832f * float(k + 1) / n;
        addTriangle(va, c, {c.x + rad * std::cos(a0), c.y + rad * std::sin(a0)},
                    {c.x + rad * std::cos(a1), c.y + rad * std::sin(a1)}, col);
    }
}

// A flat-topped cloud: a rounded bar with soft puffs hanging below it, so
// the top the player stands on stays straight and within the rectangle.
void addCloud(sf::VertexArray& va, float left, float top, float width, float height, sf::Color fill) {
    sf::Color shade = mix(fill, sf::Color(165, 180, 220), 0.35f);
    // The end caps are half the smaller of height and width, so both end discs fit inside the
    // rectangle.
    float cap = std::min(height / 2.f, width / 2.f);
    float puff = height * 0.6f;
    // One puff per 1.4 puff-radii of the straight middle, but at least one. Example: width 200 and
    // height 20 give cap 10 and puff 12, so 180 / 16.8 gives 10 puffs with step 18.
    int puffs = std::max(1, int((width - 2.f * cap) / (1.4f * puff)));
    float step = (width - 2.f * cap) / float(puffs);
    // i runs to puffs inclusive, so puffs + 1 discs span from one cap centre to the other. Each
    // sits 2 px above the bottom, which leaves most of it hanging below.
    for (int i = 0; i <= puffs; ++i)
        addDisc(va, {left + cap + step * float(i), top + height - 2.f}, puff, shade);
    // The bar is drawn after the puffs, so it covers their upper halves and keeps the top flat.
    addRect(va, left + cap, top, width - 2.f * cap, height, fill);
    addDisc(va, {left + cap, top + cap}, cap, fill);
    addDisc(va, {left + width - cap, top + cap}, cap, fill);
    // A 3 px light strip along the standing surface.
    addRect(va, left + cap, top, width - 2.f * cap, 3.f, mix(fill, sf::Color::White, 0.7f));
}

void drawPlatforms(sf::RenderTarget& t, const Course& c, XRange r) {
    sf::VertexArray va(sf::Triangles);
    for (const sf::FloatRect& p : c.platforms)
        if (inRange(r, p.left, p.left + p.width)) addCloud(va, p.left, p.top, p.width, p.height, kCloudWhite);
    for (const MovingCloud& m : c.movingClouds) {
        // A moving cloud's position.x is its centre and position.y is its top. Its height is
        // always 20.
        float left = m.position.x - m.width / 2.f;
        if (inRange(r, left, left + m.width))
            addCloud(va, left, m.position.y, m.width, 20.f, sf::Color(225, 238, 255));
    }
    t.draw(va);
}

void drawSpring(sf::VertexArray& va, sf::Vector2f at) {
    sf::Color metal(150, 155, 170), pad(230, 50, 60), padTop(255, 120, 120);
    // The base plate, 32 px wide, sits on the spring's point.
    addRect(va, at.x - 16.f, at.y - 5.f, 32.f, 5.f, sf::Color(90, 95, 110));
    for (int i = 0; i < 3; ++i) {
        // Three slanted coil pieces stacked 4 px apart above the base.
        float y = at.y - 5.f - float(i) * 4.f;
        addQuad(va, {at.x - 10.f, y}, {at.x + 10.f, y - 4.f}, {at.x + 10.f, y - 2.f}, {at.x - 10.f, y + 2.f},
                metal, metal, metal, metal);
    }
    // The red pad with a lighter 2 px top, above the coils.
    addRect(va, at.x - 18.f, at.y - 19.f, 36.f, 6.f, pad);
    addRect(va, at.x - 18.f, at.y - 19.f, 36.f, 2.f, padTop);
}

void drawDashPanel(sf::VertexArray& va, const DashPanel& d, float time) {
    sf::Color plate(60, 60, 70), rim(255, 200, 40);
    addRect(va, d.x - 30.f, d.y - 5.f, 60.f, 6.f, plate);
    addRect(va, d.x - 30.f, d.y - 6.f, 60.f, 2.f, rim);
    // Only the sign of direction is used; zero counts as rightward.
    float dir = d.direction < 0.f ? -1.f : 1.f;
    for (int i = 0; i < 3; ++i) {
        // Each arrow's phase cycles three times per second, offset by a third from the one before,
        // so the brightness ripples along the panel. Its alpha runs from 120 to 255.
        float phase = std::fmod(time * 3.f + float(i) / 3.f, 1.f);
        // The arrows sit 14 px apart and are mirrored for leftward panels.
        float x = d.x + dir * (-18.f + float(i) * 14.f);
        sf::Color c = withAlpha(sf::Color(255, 230, 60), int(120 + 135 * phase));
        addTriangle(va, {x - dir * 5.f, d.y - 5.f}, {x + dir * 5.f, d.y - 2.5f}, {x - dir * 5.f, d.y}, c);
    }
}

// A pole on the ground with a turning round sign at the goal point.
void drawGoalPost(sf::RenderTarget& t, const PlayScene& scene) {
    sf::Vector2f g = scene.world.round.goalPosition;
    // The ground under the goal is capped at y 620, so the pole never runs below that.
    float ground = std::min(groundHeightAt(scene.world.round.course.groundLine, g.x), 620.f);
    // The pole runs from 20 px above the goal point down to the ground.
    sf::RectangleShape pole({6.f, ground - (g.y - 20.f)});
    pole.setPosition(g.x - 3.f, g.y - 20.f);
    pole.setFillColor(sf::Color(200, 205, 215));
    t.draw(pole);
    // The cosine makes the sign look as if it turns. Its width follows |spin| but never drops
    // below 8%, and its colour flips when the back face is showing.
    float spin = std::cos(scene.world.player.playTime * 2.5f);
    sf::CircleShape sign(24.f, 32);
    sign.setOrigin(24.f, 24.f);
    sign.setPosition(g.x, g.y - 30.f);
    sign.setScale(std::max(std::fabs(spin), 0.08f), 1.f);
    sign.setFillColor(spin >= 0.f ? sf::Color(255, 215, 60) : sf::Color(90, 200, 255));
    sign.setOutlineThickness(3.f);
    sign.setOutlineColor(sf::Color(255, 255, 255));
    t.draw(sign);
    sf::CircleShape star(11.f, 5);
    star.setOrigin(11.f, 11.f);
    star.setPosition(g.x, g.y - 30.f);
    // The star copies the sign's scale, so both turn together.
    star.setScale(sign.getScale());
    star.setFillColor(sf::Color(255, 255, 255, 220));
    t.draw(star);
}

// A swirling ring in the seven stone colours round a bright core.
void drawPortal(sf::RenderTarget& t, sf::Vector2f at, float time) {
    const sf::Color colours[7] = {{255, 60, 60},  {255, 150, 40}, {255, 230, 60}, {80, 230, 90},
                                  {60, 230, 230}, {70, 110, 255}, {180, 80, 255}};
    // The glow breathes between 92% and 108% of its size.
    float pulse = 1.f + 0.08f * std::sin(time * 4.f);
    sf::CircleShape glow(34.f * pulse, 40);
    glow.setOrigin(34.f * pulse, 34.f * pulse);
    glow.setPosition(at);
    glow.setFillColor(sf::Color(255, 255, 255, 50));
    t.draw(glow);
    sf::CircleShape core(18.f, 30);
    core.setOrigin(18.f, 18.f);
    core.setPosition(at);
    core.setFillColor(sf::Color(250, 245, 255, 230));
    t.draw(core);
    sf::CircleShape dot(5.f, 12);
    dot.setOrigin(5.f, 5.f);
    // 14 dots circle at radius 26 px, turning at 2.2 radians per second, and each colour appears
    // twice.
    for (int i = 0; i < 14; ++i) {
        float a = time * 2.2f + float(i) * 6.2832f / 14.f;
        dot.setPosition(at.x + 26.f * std::cos(a), at.y + 26.f * std::sin(a));
        dot.setFillColor(colours[i % 7]);
        t.draw(dot);
    }
}

}  // namespace

void drawRoundCourseObjects(sf::RenderTarget& target, const PlayScene& scene) {
    const Course& c = scene.world.round.course;
    // A 60 px margin lets objects that poke in from the screen's sides still be drawn.
    XRange r = visibleX(target.getView(), 60.f);
    float time = scene.world.player.playTime;
    drawPlatforms(target, c, r);
    // Springs and dash panels share one vertex array and one draw call.
    sf::VertexArray va(sf::Triangles);
    for (const sf::Vector2f& s : c.springs)
        if (inRange(r, s.x - 20.f, s.x + 20.f)) drawSpring(va, s);
    for (const DashPanel& d : c.dashPanels)
        if (inRange(r, d.x - 30.f, d.x + 30.f)) drawDashPanel(va, d, time);
    target.draw(va);
    sf::Vector2f goal = scene.world.round.goalPosition;
    // The goal shows in round 1 always, and otherwise only after the boss is beaten.
    bool goalOpen = scene.world.round.round == 1 || scene.world.round.bossBeaten;  // boss rounds: once the boss is beaten
    // A goal position of (0, 0) is taken to mean there is no goal.
    if (goalOpen && (goal.x != 0.f || goal.y != 0.f) && inRange(r, goal.x - 30.f, goal.x + 30.f))
        drawGoalPost(target, scene);
    // The portal disappears once it has been used this round.
    if (c.hasPortal && !scene.world.round.coursePortalUsed &&
        inRange(r, c.portalPosition.x - 40.f, c.portalPosition.x + 40.f))
        drawPortal(target, c.portalPosition, time);
}
