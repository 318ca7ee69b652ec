#pragma once

#include <vector>

#include "game/shell/wallet.h"

namespace game {

// One row of levelPowers: what a level offers of one power.
struct Power {
  int power_id = 0;
  int power_qty = 0;   // kept, and read by nothing
  int power_unit = 0;  // a Currency: what power_price is in
  int gamePrice = 0;   // in gems, when bought during the level
  int gameUnit = 0;    // kept, and read by nothing
  float power_price = 0;

  Power() = default;
  Power(int id, int qty, float price, int unit, int inLevelPrice, int inLevelUnit)
      : power_id(id),
        power_qty(qty),
        power_unit(unit),
        gamePrice(inLevelPrice),
        gameUnit(inLevelUnit),
        power_price(price) {}
};

// The rows of a level, by power id. Every seasonal level has those of level 41.
std::vector<Power> readLevelPowers(int level);

// The cannon's state field for a power (see play/power_state.h); null for ttb, which has none.
int* cannonState(int powerId);

// Gives a power free for this level: those that act once get one charge, the others are in effect throughout.
void giveFreePower(int powerId);

// The key that an introduced power's unlock value is kept in.
int unlockValueOf(int powerId);
void setUnlockValue(int powerId, int value);

}  // namespace game
