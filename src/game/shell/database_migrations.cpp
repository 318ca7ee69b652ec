// Each step is one transaction, and its flag is stored only after the commit.

#include "engine/resources/fields.h"
#include "game/menus/lab_map.h"
#include "game/powers/power_ids.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/database_setup.h"
#include "game/shell/labs.h"
#include "game/shell/power_prices.h"
#include "game/shell/prefs.h"
#include "game/shops/player_segment.h"
#include "game/social/social_handler.h"

namespace game {

namespace prefs {
constexpr IntPreference tableCreated{"tableCreated"};
constexpr IntPreference unlocked_level_set{"unlocked_level_set"};
constexpr IntPreference HalloweenSpecial_table{"HalloweenSpecial_table"};
constexpr TextPreference Gamelaunched_halloween{"Gamelaunched_halloween"};
}  // namespace prefs

namespace {

constexpr int kUpToDate = 2;        // earlier builds left 1 in the flags
constexpr int kOldLastLevel = 140;  // where the seed and earlier builds end
constexpr int kFirstDearerLevel = 151;

// As the first build made them; kLaterColumns completes them.
constexpr std::string_view kSegmentTables = R"(
  CREATE TABLE IF NOT EXISTS inapp_history (
    id                  INTEGER PRIMARY KEY NOT NULL,
    inapp_Id            VARCHAR NOT NULL DEFAULT (0),
    inapp_Type          VARCHAR NOT NULL,
    inapp_Result        VARCHAR NOT NULL,
    previousVisit_Count INTEGER NOT NULL DEFAULT (0),
    days_Count          INTEGER NOT NULL DEFAULT (0));

  CREATE TABLE IF NOT EXISTS user_Category (
    category_id     INTEGER NOT NULL DEFAULT (0),
    shopVisit       INTEGER NOT NULL DEFAULT (0),
    naturalVisit    INTEGER NOT NULL DEFAULT (0),
    definedVisit    INTEGER NOT NULL DEFAULT (0),
    purchased_Count INTEGER NOT NULL DEFAULT (0),
    inappTap_Count  INTEGER NOT NULL DEFAULT (0),
    user_Type       INTEGER NOT NULL DEFAULT (0),
    very_Interested INTEGER NOT NULL DEFAULT (0),
    loyal           INTEGER NOT NULL DEFAULT (0),
    reserved_Flag   INTEGER DEFAULT (0));

  INSERT INTO user_Category (category_id) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM user_Category);)";

constexpr struct {
  const char* table;
  const char* name;
  const char* type;
} kLaterColumns[] = {
    {"user_Category", "offerShop_Count", "INTEGER"}, {"user_Category", "CoinsShop_Count", "INTEGER"},
    {"user_Category", "GemsShop_Count", "INTEGER"},  {"user_Category", "ZombiesShop_Count", "INTEGER"},
    {"inapp_history", "inapp_Price", "FLOAT"},
};

constexpr std::string_view kSeasonalTable = R"(
  CREATE TABLE IF NOT EXISTS special_edition (
    id            INTEGER PRIMARY KEY NOT NULL,
    levelNo       INTEGER NOT NULL DEFAULT (0),
    totalRetry    INTEGER NOT NULL DEFAULT (0),
    levelScore    INTEGER NOT NULL DEFAULT (0),
    levelTime     INTEGER NOT NULL DEFAULT (0),
    levelBestTime INTEGER NOT NULL DEFAULT (0),
    totalStar     INTEGER NOT NULL DEFAULT (0),
    gameMode      INTEGER NOT NULL DEFAULT (0),
    status        INTEGER NOT NULL DEFAULT (0),
    levelZombies  INTEGER NOT NULL DEFAULT (0));)";

std::vector<const Fields*> levelValues(std::string_view groupName) {
  std::vector<const Fields*> entries;
  for (const Fields* group : Fields::load("LevelValues").childrenNamed(groupName)) {
    for (const Fields& entry : group->children) entries.push_back(&entry);
  }
  return entries;
}

bool hasColumn(const char* table, const char* column) {
  return !database()
              .query("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, column})
              .empty();
}

void completeSegmentTables() {
  if (database().hasTable("inapp_history") && !hasColumn("inapp_history", "inapp_Price")) {
    // It only marks a file that came from the older schema.
    database().execute("CREATE TABLE IF NOT EXISTS extraTable (id INTEGER PRIMARY KEY NOT NULL DEFAULT 0)");
  }
  database().executeScript(kSegmentTables);
  for (const auto& [table, name, type] : kLaterColumns) {
    if (hasColumn(table, name)) continue;
    database().execute(fmt::format("ALTER TABLE {} ADD COLUMN {} {} DEFAULT (0)", table, name, type));
  }
}

// A level that is there already keeps its progress. Returns how many were added.
int addLevels(std::string_view table, std::string_view groupName) {
  const std::string insert = fmt::format(
      R"(INSERT OR IGNORE INTO {}
         (id, levelNo, totalRetry, levelScore, levelTime, levelBestTime, totalStar, gameMode, status, levelZombies)
         VALUES (?1, ?1, 0, 0, 0, 0, 0, 0, ?2, ?3))",
      table);
  int added = 0;
  for (const Fields* entry : levelValues(groupName)) {
    const int level = entry->require<int>("levelno");
    const bool open = level == SocialHandler::specialModeLevel + 1;
    added += database().execute(insert, {level, open, entry->require<int>("levelZombies")});
  }
  return added;
}

int dearerPrice(int price, Currency unit) {
  if (unit == Currency::Coins) return price + 20;
  return unit == Currency::Gems ? price + 1 : 0;
}

void addNew_powerValues() {
  addLevels("levelInfo", "LevelData");
  for (const Fields* entry : levelValues("powerValues")) {
    PowerPrice offer{.powerId = entry->require<int>("Id"),
                     .firstLevel = kOldLastLevel + 1,
                     .lastLevel = kFirstDearerLevel - 1,
                     .price = entry->require<int>("BoostPrice"),
                     .unit = static_cast<Currency>(entry->require<int>("BoostUnit")),
                     .gamePrice = entry->require<int>("gameprice"),
                     .gameUnit = static_cast<Currency>(entry->require<int>("gameunit"))};
    offerPower(offer);

    offer.firstLevel = kFirstDearerLevel;
    offer.lastLevel = s_mainCamera::lastLevel;
    offer.price = dearerPrice(offer.price, offer.unit);
    ++offer.gamePrice;
    offerPower(offer);
  }
}

bool lacksNewLevels() {
  return database()
             .queryValue("SELECT count(*) FROM levelPowers WHERE powerId = ?", {power_id::kTrajectory})
             .asInt() <= kOldLastLevel;
}

// The flags outlive a database that the player has moved away, so the tables are asked too. The segment's
// tables are completed at every launch, which costs little and mends one that was dropped or emptied.
void updateSchema() {
  const bool upToDate = prefs::tableCreated.get() == kUpToDate && database().hasTable("user_Category");
  database().transaction([&] {
    completeSegmentTables();
    if (!upToDate && lacksNewLevels()) addNew_powerValues();
  });
  prefs::tableCreated.set(kUpToDate);
}

// Levels that the file lost since they were added, as by a hand edit, come back unplayed.
void restoreLevels() {
  database().transaction([] {
    for (const auto& [table, group] :
         {std::pair{"levelInfo", "LevelData"}, {"special_edition", "halloweenData"}}) {
      if (!database().hasTable(table)) continue;
      if (const int added = addLevels(table, group); added > 0)
        logInfo(fmt::format("Restored {} levels of the table {}, since they were missing", added, table));
    }
  });
}

// Earlier builds did not store these keys at their last level, and the next lab opens by them.
void fixProgressAtOldLastLevel() {
  if (prefs::unlocked_level_set.get() >= kUpToDate) return;
  if (database().queryValue("SELECT count(*) FROM levelInfo WHERE status = 1").asInt() == kOldLastLevel) {
    const int stars =
        database().queryValue("SELECT totalStar FROM levelInfo WHERE id = ?", {kOldLastLevel}).asInt();
    if (stars > 0) prefs::last_level_reached.set(kOldLastLevel);
    prefs::last_unlocked_level.set(kOldLastLevel);
  }
  prefs::unlocked_level_set.set(kUpToDate);
}

// Opens the seasonal lab for a player who comes to it with a star on every level. It shows nothing.
void callhalloweenPopUp() {
  if (!prefs::Gamelaunched_halloween.get().empty()) return;
  const int starred = database().queryValue("SELECT sum(status) FROM levelInfo WHERE totalStar > 0").asInt();
  if (starred >= s_mainCamera::lastLevel) prefs::episod_status[kSeasonalLab].set(1);
  prefs::Gamelaunched_halloween.set(std::to_string(starred));
}

void addhalloweenData() {
  if (prefs::HalloweenSpecial_table.get() == 0 || !database().hasTable("special_edition")) {
    database().transaction([] {
      database().executeScript(kSeasonalTable);
      addLevels("special_edition", "halloweenData");
    });
    s_menu::episod_no = kSeasonalLab;
    prefs::HalloweenSpecial_table.set(1);
  }
  callhalloweenPopUp();
}

}  // namespace

void writeFirstSchema(Database& model) {
  model.executeScript(kSegmentTables);
  model.executeScript(kSeasonalTable);
}

void create_NewTable() {
  if (prefs::daysCountTimeStamp.get().empty())
    prefs::daysCountTimeStamp.set(s_userCategory::getUnixTimeStamp());
  updateSchema();
  fixProgressAtOldLastLevel();
  addhalloweenData();
  restoreLevels();
}

}  // namespace game
