#pragma once

#include <string_view>

#include "game/common.h"
#include "game/shops/catalogue.h"

namespace game {

// How a shop's template lays out its packs: slot n is "mainContainer/" + button + "0n", with its box at
// "mainContainer/container/box_n".
struct SlotLayout {
  std::string_view button;      // "btnCoinsId_", "btnGemsId_"
  float boxTextY = 0;           // where the description sits in its box
  std::string_view amountUnit;  // after the amount, on a line of its own; empty for none
};

// Writes a pack into its slot: price, amount, description, ribbon and the struck-through old amount.
void fillPackSlot(ObjectRef screen, const CataloguePack& pack, const SlotLayout& layout);

// The amount that a slot's label shows, as the buy reads it back: "1,500\n Zombies" is 1500.
int amountShownIn(ObjectRef amountLabel);

// "coin_id_0n", "details_0n"...
std::string slotPart(std::string_view part, int slot);

}  // namespace game
