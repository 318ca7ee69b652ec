/*
 * Fills gaps in the power price table with a single statement, leaving existing rows and their
 * prices untouched.
 */
#include "game/shell/power_prices.h"

#include "game/shell/database.h"

namespace game {

void offerPower(const PowerPrice& price) {
  // Levels 5 to 8 make the recursion yield 5, 6, 7 and 8; if 6 already offers the power, three
  // rows are added.
  database().execute(
      R"(WITH RECURSIVE levels(level) AS (SELECT ?2 UNION ALL SELECT level + 1 FROM levels WHERE level < ?3)
         INSERT INTO levelPowers (leveId, powerId, qty, price, unit, gamePrice, gameUnit)
         SELECT level, ?1, 1, ?4, ?5, ?6, ?7 FROM levels
         WHERE level NOT IN (SELECT leveId FROM levelPowers WHERE powerId = ?1))",
      {price.powerId, price.firstLevel, price.lastLevel, price.price, static_cast<int>(price.unit),
       price.gamePrice, static_cast<int>(price.gameUnit)});
}

}  // namespace game
