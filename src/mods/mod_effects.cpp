/*
 * Folds every enabled mod into one ModEffects, then turns the products into play values.
 */
#include "mods/mod_effects.h"

#include <algorithm>

ModEffects combineMods(const ModList& mods) {
    ModEffects e;
    bool musicChosen = false;
    for (const ModRecord& m : mods) {
        if (!m.enabled) continue;
        e.gravityFactor *= m.gravity;
        e.speedFactor *= m.speed;
        e.jumpFactor *= m.jump;
        e.sizeFactor *= m.size;
        e.rainbow |= m.rainbow;
        e.onehit |= m.onehit;
        e.infiniteair |= m.infiniteair;
        e.nobadniks |= m.nobadniks;
        e.doublegems |= m.doublegems;
        if (m.hasColor) {
            e.hasColor = true;
            e.color = m.color;
        }
        // The first enabled mod with music decides it, while a later colour overwrites an earlier
        // one.
        if (!musicChosen && !m.musicPath.empty()) {
            e.musicPath = m.musicPath;
            musicChosen = true;
        }
    }
    e.gravity = 1200.f * e.gravityFactor;
    e.runSpeed = 280.f * e.speedFactor;
    e.jumpVelocity = -500.f * e.jumpFactor;
    // Only the size product is clamped: two sizes of 1.5 give 2.25, held to 1.6, so the radius is
    // 40.
    e.radius = 25.f * std::clamp(e.sizeFactor, 0.4f, 1.6f);
    return e;
}
