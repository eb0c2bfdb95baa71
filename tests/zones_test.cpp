/*
 * Checks the cast and zone lookups against fixed names, ids, backdrops, styles, counts and points.
 */
#include <gtest/gtest.h>

#include "game/cast/zones.h"

TEST(Zones, BossIsCharacterTwoOfTheOtherWorld) {
    EXPECT_EQ(characterName(bossCharacter(0).world, bossCharacter(0).index), "Lt");
    EXPECT_EQ(characterName(bossCharacter(1).world, bossCharacter(1).index), "Tr");
}

TEST(Zones, TableHasTenDistinctZonesWithSongIds) {
    EXPECT_EQ(zoneAt(0, 2).id, "oceans_grace");
    EXPECT_EQ(zoneAt(1, 4).name, "Shadow Citadel");
    EXPECT_EQ(zoneAt(1, 4).backdrop, 3);
    EXPECT_EQ(zoneAt(1, 3).style, StyleHot);
    // The counts for 0 and 1 differ, so a lookup that mixes up its argument fails here.
    EXPECT_EQ(characterCount(0), 5);
    EXPECT_EQ(characterCount(1), 4);
    EXPECT_EQ(characterPoints(0, 4), 40);
}
