// The hidden temple: an old stone hall lit by two braziers, seven carved
// slots in its back wall (awake Divine Stones shine in theirs, the next
// sleeping one glows), a doorway of daylight on the right.
#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>
#include <cmath>

#include "game/draw/draw_round.h"
#include "game/draw/objects_draw_util.h"
#include "game/draw/play_scene.h"
#include "game/draw/stage_draw.h"

using namespace objdraw;

namespace {

// The mortar colour shows between blocks; each block's shade lies between the two stone colours.
const sf::Color kMortar(28, 24, 36), kStone(70, 64, 82), kStoneLight(96, 88, 110);

// Courses of stone blocks, each block a little lighter or darker.
void addWall(sf::VertexArray& va) {
    // The backdrop darkens downwards into the mortar colour; the gaps left between blocks show it.
    addQuad(va, {0, 0}, {800, 0}, {800, 520}, {0, 520}, sf::Color(22, 18, 32), sf::Color(22, 18, 32), kMortar,
            kMortar);
    for (int row = 0; row < 13; ++row) {
        // Courses are 40 px apart and every odd one is shifted by 45 px, half a 90 px block, so
        // the joints alternate; col starts at -1 to fill the left edge of shifted rows.
        float top = 8.f + float(row) * 40.f, offset = (row % 2) * 45.f;
        for (int col = -1; col < 10; ++col) {
            float left = offset + float(col) * 90.f;
            // The seed mixes row and column so neighbouring blocks get different seeds.
            float shade = rounddraw::jitter(row * 31 + col * 7 + 3);
            sf::Color base = mix(kStone, kStoneLight, shade * 0.6f);
            sf::Color top_ = mix(base, sf::Color::White, 0.06f), bottom = mix(base, sf::Color::Black, 0.25f);
            // A 2 px inset on every side leaves an 86 x 36 block in its 90 x 40 place, a 4 px
            // mortar gap between neighbours.
            addQuad(va, {left + 2, top + 2}, {left + 88, top + 2}, {left + 88, top + 38}, {left + 2, top + 38}, top_,
                    top_, bottom, bottom);
        }
    }
    // A frieze over the slots and the floor's edge.
    addRect(va, 0, 330, 800, 14, sf::Color(110, 96, 70));
    addRect(va, 0, 344, 800, 3, sf::Color(40, 32, 24));
}

void addFloor(sf::VertexArray& va) {
    addQuad(va, {0, 520}, {800, 520}, {800, 600}, {0, 600}, sf::Color(90, 80, 96), sf::Color(90, 80, 96),
            sf::Color(40, 34, 48), sf::Color(40, 34, 48));
    addRect(va, 0, 520, 800, 4, sf::Color(140, 128, 150));
    // Ten floor joints, 84 px apart from x 30.
    for (int i = 0; i < 10; ++i) addRect(va, float(i) * 84.f + 30.f, 524, 2, 76, sf::Color(50, 44, 58));
}

void addPillar(sf::VertexArray& va, float x) {
    // Corner colours run light on the left edge and dark on the right, shading the round shaft; a
    // capital and a base cap it and three flutes 12 px apart are cut into it.
    addQuad(va, {x - 22, 120}, {x + 22, 120}, {x + 22, 520}, {x - 22, 520}, sf::Color(120, 110, 130),
            sf::Color(70, 62, 80), sf::Color(70, 62, 80), sf::Color(120, 110, 130));
    addRect(va, x - 30, 108, 60, 14, sf::Color(140, 128, 150));
    addRect(va, x - 30, 506, 60, 14, sf::Color(140, 128, 150));
    for (int f = -1; f <= 1; ++f) addRect(va, x + float(f) * 12.f - 1.f, 124, 2, 380, sf::Color(60, 52, 70));
}

void addDoorway(sf::VertexArray& va, float time) {
    sf::Vector2f d(kTempleDoorwayX, kTempleDoorwayY);
    sf::Color sky(255, 240, 190), glow(255, 220, 140, 0);
    // The doorway's glow breathes between alpha 60 and 80.
    addGlow(va, {d.x, d.y}, 110.f, sf::Color(255, 220, 140, 70 + int(10 * std::sin(time * 2.f))), glow, 24);
    addRect(va, d.x - 34, d.y - 60, 68, 112, sf::Color(60, 50, 40));  // the frame
    // The opening's sky runs from pale blue at the top to warm light at the bottom.
    addQuad(va, {d.x - 26, d.y - 52}, {d.x + 26, d.y - 52}, {d.x + 26, d.y + 52}, {d.x - 26, d.y + 52},
            sf::Color(170, 210, 255), sf::Color(170, 210, 255), sky, sky);
    // The arch: a frame ellipse, then a smaller sky ellipse over it, leaving an 8 px rim.
    addEllipse(va, {d.x, d.y - 52}, 34, 22, sf::Color(60, 50, 40), 20);
    addEllipse(va, {d.x, d.y - 52}, 26, 16, sf::Color(170, 210, 255), 20);
}

void addBrazier(sf::VertexArray& va, float x, float y, float time) {
    addGlow(va, {x, y - 14}, 90.f, sf::Color(255, 150, 60, 60), sf::Color(255, 150, 60, 0), 24);
    addConvex(va, {x, y}, {{-16, -6}, {16, -6}, {10, 8}, {-10, 8}}, sf::Color(90, 70, 50));
    addRect(va, x - 3, y + 8, 6, 26, sf::Color(70, 55, 40));
    for (int i = 0; i < 3; ++i) {
        // Each flame layer flickers at its own speed (9, 12 and 15) and phase, its height swinging
        // between 0.6 and 1.0 of full.
        float flick = 0.8f + 0.2f * std::sin(time * (9.f + float(i) * 3.f) + float(i));
        // Layers shrink from 24 to 18 to 12 px and narrow, and are added outermost first so the
        // brighter cores lie on top.
        float h = (24.f - float(i) * 6.f) * flick;
        sf::Color c = i == 0 ? sf::Color(255, 120, 30) : i == 1 ? sf::Color(255, 190, 60) : sf::Color(255, 245, 180);
        addConvex(va, {x, y - 6}, {{-10.f + float(i) * 3, 0}, {0, -h}, {10.f - float(i) * 3, 0}}, c);
    }
}

// A carved slot: an arched niche; its stone when awake, a golden glow when
// it is the next to awaken.
void addSlot(sf::VertexArray& va, int k, int divineMask, int sleeping, float time, float appear) {
    sf::Vector2f at = templeSlotPosition(k);
    sf::Color frame = mix(sf::Color(150, 132, 96), sf::Color::White, appear * 0.5f);
    // The frame is drawn first, then a darker niche 12 px narrower over it, leaving a border.
    addRect(va, at.x - 26, at.y - 28, 52, 62, frame);
    addEllipse(va, {at.x, at.y - 28}, 26, 18, frame, 20);
    addRect(va, at.x - 20, at.y - 24, 40, 54, sf::Color(18, 12, 24));
    addEllipse(va, {at.x, at.y - 24}, 20, 14, sf::Color(18, 12, 24), 20);
    // k + 1 dots centred under the slot: slot 2 puts them at -8, 0 and +8 px.
    for (int dot = 0; dot <= k; ++dot)  // the slot's number, carved under it
        addDisc(va, {at.x - float(k) * 4.f + float(dot) * 8.f, at.y + 44}, 2.5f, sf::Color(40, 32, 24), 8);
    sf::Color stone = stoneColour(k);
    // Bit k of the mask is slot k's stone.
    if (divineMask & (1 << k)) {
        addGlow(va, at, 34.f, withAlpha(stone, 150), withAlpha(stone, 0), 24);
        addStar(va, at, 16.f, 7.f, 4, time * 0.6f, mix(stone, sf::Color::White, 0.3f));
        addDisc(va, at, 7.f, sf::Color(255, 255, 255, 220), 12);
    } else if (k == sleeping) {
        // The pulse swings between 0.2 and 1.0, growing the glow between 31.6 and 38 px.
        float pulse = 0.6f + 0.4f * std::sin(time * 4.f);
        addGlow(va, at, 30.f + 8.f * pulse, sf::Color(255, 215, 90, int(120 + 100 * pulse)),
                sf::Color(255, 215, 90, 0), 24);
        addRing(va, at, 15.f, 18.f, sf::Color(255, 230, 140, 220), 24);
    } else {
        addStar(va, at, 12.f, 5.f, 4, 0.f, withAlpha(stone, 50));  // a dull carving
    }
    // While appearing, a white flash shrinks from 70 px at alpha 200 to 20 px and clear as appear
    // reaches 1.
    if (appear < 1.f) addGlow(va, at, 50.f * (1.f - appear) + 20.f, sf::Color(255, 255, 255, int(200 * (1 - appear))),
                              sf::Color(255, 255, 255, 0), 20);
}

void drawHall(const PlayScene& scene, sf::RenderTarget& target) {
    const World& world = scene.world;
    const TempleState& t = world.temple;
    sf::VertexArray va(sf::Triangles);
    addWall(va);
    addPillar(va, 70.f);
    addPillar(va, 660.f);
    addBrazier(va, 110.f, 300.f, t.time);
    addBrazier(va, 620.f, 300.f, t.time);
    addDoorway(va, t.time);
    addFloor(va);
    int shown = templeSlotsShown(t), sleeping = firstSleepingStone(world.progress.divineMask);
    // Slots start to appear once the first two opening steps are over.
    float slotsStart = kTempleStepSeconds[0] + kTempleStepSeconds[1];
    for (int k = 0; k < shown; ++k) {
        // While walking every slot is fully there; otherwise slot k appears kTempleSlotPace after
        // slot k - 1 and takes half a second, age / 0.5, to fade in.
        float age = t.step == TempleStep::Walking ? 10.f : t.sequenceTime - slotsStart - kTempleSlotPace * float(k);
        addSlot(va, k, world.progress.divineMask, sleeping, t.time, std::clamp(age / 0.5f, 0.f, 1.f));
    }
    // One draw for the whole hall; the order of adds is the order of painting.
    target.draw(va);
}

// The first visit's opening: darkness, the name, the hall lighting up.
void drawOpening(const PlayScene& scene, sf::RenderTarget& target) {
    const TempleState& t = scene.world.temple;
    float dark = 1.f;
    // During the title the darkness falls from 1 to 0.3 over the step.
    if (t.step == TempleStep::Title) dark = 1.f - 0.7f * t.stepTime / kTempleStepSeconds[1];
    if (t.step == TempleStep::Slots) dark = 0.3f;
    // During the reveal it lifts from 0.3 to 0 over 2 s.
    if (t.step == TempleStep::Reveal) dark = 0.3f * (1.f - std::min(t.stepTime / 2.f, 1.f));
    sf::RectangleShape shade({800.f, 600.f});
    shade.setFillColor(sf::Color(0, 0, 0, sf::Uint8(255 * dark)));
    target.draw(shade);
    if (t.step == TempleStep::Dark || t.step == TempleStep::Title) {
        // The name fades in over the Dark step and stays full through the Title step.
        float a = t.step == TempleStep::Dark ? t.stepTime / kTempleStepSeconds[0] : 1.f;
        drawStageText(scene, target, "HIDDEN TEMPLE", 54, {400.f, 240.f},
                      sf::Color(255, 220, 120, sf::Uint8(255 * std::clamp(a, 0.f, 1.f))));
    }
    if (t.step == TempleStep::Reveal) {  // light falls on the slots
        sf::VertexArray beams(sf::Triangles);
        // Beams fade in over 1.5 s and, after 4 s, fade out, reaching 0 at 5.7 s.
        float a = std::min(t.stepTime / 1.5f, 1.f) * (1.f - std::max(t.stepTime - 4.f, 0.f) / 1.7f);
        for (int k = 0; k < 7; ++k) {
            sf::Vector2f s = templeSlotPosition(k);
            sf::Color top(255, 240, 200, sf::Uint8(90 * a)), bottom(255, 240, 200, 0);
            // Each beam widens from 20 px at the top of the screen to 60 px just under its slot,
            // fading to clear.
            rounddraw::addQuad(beams, {s.x - 10, 0}, {s.x + 10, 0}, {s.x + 30, s.y + 40}, {s.x - 30, s.y + 40}, top,
                               top, bottom, bottom);
        }
        target.draw(beams);
    }
}

void drawWarning(const PlayScene& scene, sf::RenderTarget& target) {
    sf::RectangleShape dim({800.f, 600.f});
    dim.setFillColor(sf::Color(0, 0, 0, 140));
    target.draw(dim);
    sf::RectangleShape card({560.f, 300.f});
    card.setPosition(120.f, 150.f);
    card.setFillColor(sf::Color(40, 20, 20, 235));
    card.setOutlineThickness(4.f);
    card.setOutlineColor(sf::Color(255, 200, 80));
    target.draw(card);
    drawStageText(scene, target, templeWarning(scene.world), 22, {400.f, 300.f}, sf::Color::White);
}

}  // namespace

void drawTemple(const PlayScene& scene, sf::RenderTarget& target) {
    const TempleState& t = scene.world.temple;
    sf::View previous = target.getView();
    target.setView(rounddraw::screenView(scene.view));
    drawHall(scene, target);
    // The body is drawn before the opening's shade, so the shade darkens it too.
    if (t.step == TempleStep::Walking || t.step == TempleStep::Reveal) drawPlayerBodyAt(target, scene, t.runner, 1.f);
    // Opening steps draw the shade and titles over the hall; while walking, the hall's title shows
    // and the warning card when open.
    if (t.step != TempleStep::Walking) {
        drawOpening(scene, target);
    } else {
        drawStageText(scene, target, templeTitle(scene.world), 18, {400.f, 52.f}, sf::Color(255, 225, 150));
        if (t.warningOpen) drawWarning(scene, target);
    }
    target.setView(previous);
}
