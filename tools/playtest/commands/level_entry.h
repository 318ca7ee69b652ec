#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playtest/player.h"

// Into a level by real taps, as a player goes, answering what pops up on the way.
namespace playtest {

bool mapTakesTaps();
// Shown and uncovered, but still sliding or redrawing: in a moment it takes taps.
bool mapIsSettling();
std::optional<std::string> whyMapTakesNoTaps();
// Nothing but a dimming sheet or the loader's curtain covers the map, as for a moment after a popup has
// gone or while the map loads.
bool onlyASheetCoversMap();
bool canReach(std::string_view name);

// From the lab map, the grid or a level: choose level N as its button does, up to the power screen or what it
// announces first.
void chooseLevel(Player& player, int level);

// Taps on through announcements, popups, the free power, Play and a power's lesson until level N's cannon is
// armed, a power's hint lets the next touch through to it, or the skip that a lesson teaches has won the
// level. Raises an Error if none of that comes. Returns whether a lesson card held the cannon on the way.
bool tapOnUntilArmed(Player& player, int level);

// Builds level N at once, as `enter` does, leaving a level that is being played first. It runs no tick after.
void buildLevel(Player& player, int level);

// The tap that a player keen to get on gives the popup on top, if one is waiting for a tap.
std::optional<std::string> answerPopup();

}  // namespace playtest
