/*
 * Maps each Screen value to its row through an array kept in enum order, so adding a screen needs
 * its row in the matching place.
 */
#include "app/screen_table.h"

#include <array>

namespace {

// In the order of the Screen values.
const std::array<const ScreenRow*, kScreenCount> kRows = {
    &kTitleScreen,        &kOptionsScreen,     &kExtrasScreen,       &kAchievementsScreen,
    &kSaveSlotsScreen,    &kNewGameScreen,     &kPlayingScreen,      &kMessageCardScreen,
    &kSpecialStageScreen, &kDebugFlyScreen,    &kHiddenTempleScreen, &kDoomsdayZoneScreen,
    &kActSelectScreen,    &kMakerScreen,       &kModsScreen,         &kMultiplayerScreen,
    &kTrueZelkScreen,     &kControlsScreen,
};

}  // namespace

// A value outside 0..kScreenCount-1 falls back to the Title row rather than reading past the
// array.
const ScreenRow& screenRow(Screen screen) {
    int i = int(screen);
    return *kRows[std::size_t(i >= 0 && i < kScreenCount ? i : 0)];
}
