#pragma once

#include "game/shell/wallet.h"

namespace game {

// What one charge of a power costs on a run of levels.
struct PowerPrice {
  int powerId;
  int firstLevel;
  int lastLevel;
  int price;  // on the power screen
  Currency unit;
  int gamePrice;  // during play
  Currency gameUnit = Currency::Gems;
};

// Adds a row of levelPowers for each of the levels that does not offer the power yet.
void offerPower(const PowerPrice& price);

}  // namespace game
