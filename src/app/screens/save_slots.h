#pragma once
#include <string>

#include "app/saved_files.h"

// What a save slot's card shows, read from its file: for a game under way
// the place (zone and act), the character and its world, and the stones
// held; "New Game" for an empty slot.
struct SlotCard {
    enum class Kind { Empty, Game, Unreadable } kind = Kind::Empty;
    int world = 0, character = 0;  // the character drawn on a game's card
    std::string heading;           // "Paradise Valley - Act 1", "New Game"
    std::string details;           // one or two lines under it
};

SlotCard slotCardOf(const SaveSlot& slot);
SlotCard emptySlotCard();
SlotCard unreadableSlotCard(int slot);
// The card of slot 0 ... 2 as its file is now.
SlotCard readSlotCard(int slot);
