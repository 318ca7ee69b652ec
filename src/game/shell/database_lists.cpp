/*
 * Fills the lists in s_mainCamera from two sources: level pars and open goals come from the
 * database, and pack prices from the "InApp_prices" resource. Each load replaces the former list
 * instead of adding to it. The database must be open for the first two, while a goal's current
 * value comes from the preferences.
 */
#include "engine/resources/fields.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/database_setup.h"
#include "game/shell/prefs.h"

namespace game {

namespace {

constexpr int kDiscountSteps = 8;  // 0 to 70 per cent off

// The table's name goes into the SQL text, since a "?" can stand only for a value; pass fixed
// names only.
std::vector<zombie_count> readPars(std::string_view table) {
  std::vector<zombie_count> pars;
  for (const SqlRow& row :
       database().query(fmt::format("SELECT levelNo, levelZombies FROM {} ORDER BY id", table))) {
    pars.push_back({.level_id = row[0].asInt(), .zombieCount = row[1].asInt()});
  }
  return pars;
}

inapp_discount readPackPrices(const Fields& pack, int id) {
  if (std::ssize(pack.children) < kDiscountSteps) pack.fail(fmt::format("needs {} prices", kDiscountSteps));
  inapp_discount prices{.id = id};
  // The position of an entry is its discount: step 3 holds the price at 30 per cent off. Entries
  // after the eighth are ignored.
  for (int step = 0; step < kDiscountSteps; ++step) {
    const Fields& entry = pack.children[step];
    const std::optional<float> price = parseFloat(trim(entry.content));
    if (!price) entry.fail("should be a number");
    prices.discount_val[step] = *price;
  }
  return prices;
}

// Packs are numbered from 1 up to the size of their group.
void readPriceGroup(const Fields& table, const std::string& name, std::vector<inapp_discount>& list) {
  for (const Fields* group : table.childrenNamed(name)) {
    // Searching once per id puts the packs in order of Id, whatever their order in the resource:
    // 3, 1, 2 is listed as 1, 2, 3. A pack without an Id counts as 0 and is left out, as is one
    // numbered above the group's size.
    for (int id = 1; id <= std::ssize(group->children); ++id) {
      for (const Fields* pack : group->childrenNamed("InApp" + name)) {
        if (pack->get("Id", 0) == id) list.push_back(readPackPrices(*pack, id));
      }
    }
  }
}

}  // namespace

void getZombieCount() {
  s_mainCamera::mlist_zombie = readPars("levelInfo");
  // This table comes from addhalloweenData; if it is absent the query raises an Error, with the
  // first list already replaced.
  s_mainCamera::mlist_zombieSpecialEdition = readPars("special_edition");
}

std::vector<goals> readOpenGoals(int count) {
  std::vector<goals> open;
  // By position, since older files give the limit and the title other names.
  for (const SqlRow& row :
       database().query("SELECT * FROM goalInfo WHERE status = 0 ORDER BY priority LIMIT ?", {count})) {
    // A row with fewer than eleven columns makes at() throw instead of reading past its end.
    open.push_back({.id = row.at(0).asInt(),
                    .name = row.at(1).asText(),
                    .shortName = row.at(2).asText(),
                    .rewardUnit = row.at(3).asInt(),
                    .rewardQty = row.at(4).asInt(),
                    .status = row.at(5).asInt(),
                    .dateCompleted = row.at(6).asText(),
                    .priority = row.at(7).asInt(),
                    .limit = row.at(8).asInt(),
                    .goal_title = row.at(9).asText(),
                    .goal_achId = row.at(10).asText()});
  }
  return open;
}

void getNotCompletedCount() {
  s_mainCamera::mlist_notCompletedGoals = readOpenGoals(kActiveGoals);
  // Progress is kept by place in the list, not by goal id: the first goal reads goalPrefs[1], the
  // second goalPrefs[2]. A change to the order or filter of readOpenGoals would pair goals with
  // other goals' progress.
  for (int slot = 1; goals & goal : s_mainCamera::mlist_notCompletedGoals) {
    goal.currentValue = prefs::goalPrefs[slot++].get();
  }
}

Routine getInappPrices() {
  const Fields& table = Fields::load("InApp_prices");
  co_await nextTick();
  // Clearing waits until after the tick, and nothing suspends from here on, so other routines on
  // this thread don't meet half-filled lists.
  s_mainCamera::mlist_inappPricesCoins.clear();
  s_mainCamera::mlist_inappPricesGems.clear();
  s_mainCamera::mlist_inappPricesZombies.clear();
  readPriceGroup(table, "Coins", s_mainCamera::mlist_inappPricesCoins);
  readPriceGroup(table, "Gems", s_mainCamera::mlist_inappPricesGems);
  readPriceGroup(table, "Zombies", s_mainCamera::mlist_inappPricesZombies);
}

}  // namespace game
