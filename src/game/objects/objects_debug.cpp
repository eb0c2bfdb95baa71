// The debug placing screen: pick an item, place it at the mouse, remove
// what lies under the mouse.
#include <cmath>

#include "game/core/world.h"
#include "game/objects/objects.h"

namespace {

// Placed objects farther than this from the click are left alone; the test compares squared
// distances, so no square root is taken.
constexpr float kRemoveReach = 40.f;
constexpr float kCloudWidth = 100.f, kCloudHeight = 20.f;

// Place and remove both refuse NaN or infinite mouse points, so no such position enters the object
// or platform lists.
bool finitePoint(sf::Vector2f p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Removes at most one placed object, the nearest within 40 px of the point, and returns false when
// none is in reach so the caller can try platforms instead.
bool removeNearestPlaced(ObjectsState& o, sf::Vector2f at) {
    // The list size serves as a "nothing found" index, since no real index can equal it.
    const std::size_t none = o.placed.size();
    std::size_t best = none;
    float bestDistance = 0.f;
    for (std::size_t i = 0; i < o.placed.size(); ++i) {
        sf::Vector2f d = o.placed[i].position - at;
        float distance = d.x * d.x + d.y * d.y;
        if (distance > kRemoveReach * kRemoveReach) continue;
        // The first of equally near objects wins.
        if (best == none || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best == none) return false;
    o.placed.erase(o.placed.begin() + std::ptrdiff_t(best));
    return true;
}

// The first platform whose box, widened 10 px left and right, 15 px above
// and 10 px below, holds the point.
bool removePlatformAt(std::vector<sf::FloatRect>& platforms, sf::Vector2f at) {
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        const sf::FloatRect& p = platforms[i];
        // For a platform at (100, 200) of size 100 x 20 the box is (90, 185) of size 120 x 45, so
        // clicks just above the top still hit it.
        sf::FloatRect box(p.left - 10.f, p.top - 15.f, p.width + 20.f, p.height + 25.f);
        if (box.contains(at)) {
            platforms.erase(platforms.begin() + std::ptrdiff_t(i));
            return true;
        }
    }
    return false;
}

}  // namespace

// The cloud becomes a 100 x 20 platform centred on the point, the bomb a bomb at rest, and any
// other kind from 1 to 19 a placed object; each is skipped without notice once its list is at its
// cap.
void placeDebugItem(World& world, sf::Vector2f at) {
    if (!finitePoint(at)) return;
    ObjectsState& o = world.objects;
    int kind = o.debugSelection;
    if (kind == kPlacedCloud) {
        auto& platforms = world.round.course.platforms;
        if (platforms.size() < kMaxPlatforms)
            platforms.push_back(
                makePlatform(at.x - kCloudWidth / 2.f, at.y - kCloudHeight / 2.f, kCloudWidth, kCloudHeight));
    } else if (kind == kPlacedBomb) {
        if (o.bombs.size() < kMaxBombs) o.bombs.push_back({at, 0.f});
    } else if (kind > 0 && kind < kDebugItemCount) {
        if (o.placed.size() < kMaxPlaced) o.placed.push_back({kind, at});
    }
}

// Placed objects come first: a platform is removed only when no placed object lies in reach, so
// one click removes at most one thing. Bombs are never removed here.
void removeDebugItem(World& world, sf::Vector2f at) {
    if (!finitePoint(at)) return;
    if (removeNearestPlaced(world.objects, at)) return;
    removePlatformAt(world.round.course.platforms, at);
}

void moveDebugItemSelection(World& world, int step) {
    // Each term is reduced first so a huge step cannot overflow. For selection 2 and step -23 this
    // gives 2 + (-3) = -1, which the next line turns into ((-1 % 20) + 20) % 20 = 19.
    int s = world.objects.debugSelection % kDebugItemCount + step % kDebugItemCount;
    world.objects.debugSelection = ((s % kDebugItemCount) + kDebugItemCount) % kDebugItemCount;
}

std::string debugPlacingText(const World& world) {
    return "DEBUG MODE  -  Placing: " + debugItemName(world.objects.debugSelection) +
           "\nQ / E or mouse wheel: pick    Left click: place    Right click: remove\n" +
           flyingKeys(world.keyNames) + ": fly around    B: back to playing (placed things vanish if the round restarts)";
}
