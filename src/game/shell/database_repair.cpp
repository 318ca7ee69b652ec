// Mends what a hand edit or a torn write leaves in the database, from the seed and the current schema. Each
// repair keeps what can still be read, and says in one line of the log what it did.

#include <cmath>
#include <set>

#include "engine/core/strings.h"
#include "engine/resources/resources.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/database_setup.h"

namespace game {

namespace {

// The tables whose rows come from the seed; the others start empty or are filled by the migrations.
constexpr const char* kSeedTables[] = {"levelInfo", "levelPowers", "goalInfo"};
// Of those, the ones whose every row the game needs. A goal that is missing is only not offered.
constexpr const char* kWholeTables[] = {"levelInfo", "levelPowers"};

// Older files gave these other names; the game reads them by position.
constexpr std::pair<std::string_view, std::string_view> kReadByPosition[] = {{"goalInfo", "goalLimit"},
                                                                             {"goalInfo", "goalTitle"}};

constexpr double kMost = 1e9;  // far beyond any count of play, and within an int
constexpr double kLastLevel = 260;

struct Range {
  const char* table;
  const char* column;
  double low;
  double high;
};

constexpr Range kLevelRanges[] = {
    {"", "totalRetry", 0, kMost}, {"", "levelScore", 0, kMost},
    {"", "levelTime", 0, kMost},  {"", "levelBestTime", 0, kMost},
    {"", "totalStar", 0, 3},      {"", "gameMode", 0, kMost},
    {"", "status", 0, 1},         {"", "levelZombies", 1, 99},
};

constexpr Range kRanges[] = {
    {"levelPowers", "leveId", 1, kLastLevel},
    {"levelPowers", "powerId", 1, 99},
    {"levelPowers", "qty", 0, kMost},
    {"levelPowers", "price", 0, kMost},
    {"levelPowers", "unit", 0, 3},
    {"levelPowers", "gamePrice", 0, kMost},
    {"levelPowers", "gameUnit", 0, 3},
    {"goalInfo", "rewardQty", 0, kMost},
    {"goalInfo", "status", 0, 1},
    {"goalInfo", "priority", 0, kMost},
    {"goalInfo", "goalLimit", 1, kMost},
    {"user_Category", "category_id", 0, kMost},
    {"user_Category", "shopVisit", 0, kMost},
    {"user_Category", "naturalVisit", 0, kMost},
    {"user_Category", "definedVisit", 0, kMost},
    {"user_Category", "purchased_Count", 0, kMost},
    {"user_Category", "inappTap_Count", 0, kMost},
    {"user_Category", "user_Type", 0, kMost},
    {"user_Category", "very_Interested", 0, kMost},
    {"user_Category", "loyal", 0, kMost},
    {"user_Category", "offerShop_Count", 0, kMost},
    {"user_Category", "CoinsShop_Count", 0, kMost},
    {"user_Category", "GemsShop_Count", 0, kMost},
    {"user_Category", "ZombiesShop_Count", 0, kMost},
    {"inapp_history", "previousVisit_Count", 0, kMost},
    {"inapp_history", "days_Count", 0, kMost},
    {"inapp_history", "inapp_Price", 0, kMost},
};

std::string sqlName(std::string_view name) { return fmt::format("\"{}\"", name); }

// The condition on a column's value, with its two bounds to bind.
std::string outOfRange(const std::string& column) {
  return fmt::format("(typeof({0}) NOT IN ('integer', 'real') OR {0} < ? OR {0} > ?)", column);
}

std::vector<std::string> columnsOf(Database& data, const std::string& table) {
  std::vector<std::string> names;
  for (const SqlRow& row : data.query("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table}))
    names.push_back(row[0].asText());
  return names;
}

bool hasColumn(const std::vector<std::string>& columns, std::string_view name) {
  const std::string wanted = engine::toLower(name);
  return std::ranges::any_of(columns,
                             [&](const std::string& column) { return engine::toLower(column) == wanted; });
}

std::string joined(const std::vector<std::string>& names, std::string_view format) {
  std::string list;
  for (const std::string& name : names)
    list += (list.empty() ? "" : ", ") + fmt::format(fmt::runtime(format), sqlName(name));
  return list;
}

// The model's rows of `table` that the file lacks, by id. Returns how many were added.
int addMissingRows(Database& data, Database& model, const std::string& table) {
  const std::vector<std::string> columns = columnsOf(model, table);
  const auto idColumn = std::ranges::find(columns, "id");
  if (idColumn == columns.end()) return 0;
  std::set<int64_t> present;
  for (const SqlRow& row : data.query(fmt::format("SELECT id FROM {}", sqlName(table))))
    present.insert(row[0].asInt64());
  std::string marks;
  for (std::size_t i = 0; i < columns.size(); ++i) marks += i ? ", ?" : "?";
  const std::string insert =
      fmt::format("INSERT OR IGNORE INTO {} ({}) VALUES ({})", sqlName(table), joined(columns, "{}"), marks);
  int added = 0;
  for (const SqlRow& row : model.query(fmt::format("SELECT * FROM {}", sqlName(table)))) {
    if (!present.contains(row[idColumn - columns.begin()].asInt64())) added += data.execute(insert, row);
  }
  return added;
}

// A table that lost columns is made anew, from the seed's rows if it has any, and then takes back, row by
// row, every value of the old one.
void rebuild(Database& data, Database& model, const std::string& table, const std::vector<std::string>& had,
             bool seeded) {
  const std::string old = table + "_damaged";
  data.execute(fmt::format("DROP TABLE IF EXISTS {}", sqlName(old)));
  data.execute(fmt::format("ALTER TABLE {} RENAME TO {}", sqlName(table), sqlName(old)));
  data.executeScript(
      model.queryValue("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {table}).asText());
  if (seeded) addMissingRows(data, model, table);
  // Columns that came later, or of the player's own, come along as they were.
  for (const SqlRow& extra : data.query(
           "SELECT name, type, dflt_value FROM pragma_table_info(?) WHERE name NOT IN (SELECT name FROM "
           "pragma_table_info(?))",
           {old, table})) {
    data.execute(fmt::format("ALTER TABLE {} ADD COLUMN {} {}{}", sqlName(table), sqlName(extra[0].asText()),
                             extra[1].asText(),
                             extra[2].isNull() ? std::string() : " DEFAULT " + extra[2].asText()));
  }
  const std::vector<std::string> kept = had;
  if (!kept.empty()) {
    const std::string list = joined(kept, "{}");
    const std::string update = hasColumn(kept, "id") ? fmt::format(" ON CONFLICT(id) DO UPDATE SET {}",
                                                                   joined(kept, "{0} = excluded.{0}"))
                                                     : "";
    data.execute(fmt::format("INSERT OR IGNORE INTO {} ({}) SELECT {} FROM {} WHERE true{}", sqlName(table),
                             list, list, sqlName(old), update));
  }
  data.execute(fmt::format("DROP TABLE {}", sqlName(old)));
}

void repairTable(Database& data, Database& model, const std::string& table, bool seeded) {
  if (!data.hasTable(table)) {
    // The migrations make their own tables anew; the seed's are the player's results and must be there.
    if (!seeded) return;
    data.executeScript(
        model.queryValue("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {table})
            .asText());
    addMissingRows(data, model, table);
    return logInfo(fmt::format("Rebuilt the table {} from the seed, since it was missing", table));
  }
  const std::vector<std::string> had = columnsOf(data, table);
  const std::vector<std::string> wanted = columnsOf(model, table);
  std::vector<std::string> missing;
  for (const std::string& column : wanted) {
    const bool byPosition = std::ranges::any_of(kReadByPosition, [&](const auto& known) {
      return table == known.first && column == known.second && had.size() >= wanted.size();
    });
    if (!hasColumn(had, column) && !byPosition) missing.push_back(column);
  }
  if (!missing.empty()) {
    rebuild(data, model, table, had, seeded);
    return logInfo(fmt::format("Rebuilt the table {}, which had no column {}, keeping the values it had",
                               table, joined(missing, "{}")));
  }
  if (std::ranges::find(kWholeTables, table) != std::end(kWholeTables)) {
    if (const int added = addMissingRows(data, model, table); added > 0)
      logInfo(fmt::format("Restored {} rows of the table {} from the seed, since they were missing", added,
                          table));
  }
}

// Out of range, or not a number: brought within it, or given the seed's value or the lowest.
void repairColumn(Database& data, Database& model, const std::string& table, const Range& range) {
  const std::vector<std::string> columns = columnsOf(data, table);  // none if the table is missing
  if (!hasColumn(columns, range.column)) return;
  const bool byId = hasColumn(columns, "id") && hasColumn(columnsOf(model, table), range.column);
  const std::string column = sqlName(range.column);
  const std::vector<SqlRow> wrong =
      data.query(fmt::format("SELECT rowid, {}, {}, typeof({}) IN ('integer', 'real') FROM {} WHERE {}",
                             byId ? "id" : "NULL", column, column, sqlName(table), outOfRange(column)),
                 {range.low, range.high});
  for (const SqlRow& row : wrong) {
    double value = range.low;
    if (row[3].asInt() != 0) {
      value = std::clamp(row[2].asDouble(), range.low, range.high);
    } else if (byId) {
      const SqlValue seed = model.queryValue(
          fmt::format("SELECT {} FROM {} WHERE id = ?", column, sqlName(table)), {row[1].asInt64()});
      if (!seed.isNull()) value = std::clamp(seed.asDouble(), range.low, range.high);
    }
    data.execute(fmt::format("UPDATE {} SET {} = ? WHERE rowid = ?", sqlName(table), column),
                 {value, row[0].asInt64()});
  }
  if (!wrong.empty()) {
    logInfo(fmt::format("Repaired {} of {}.{}, which must be numbers from {:.0f} to {:.0f}",
                        wrong.size() == 1 ? std::string("a value") : fmt::format("{} values", wrong.size()),
                        table, range.column, range.low, range.high));
  }
}

// One look at the whole table first, since at almost every launch all is well.
void repairValues(Database& data, Database& model, const std::string& table,
                  const std::vector<Range>& ranges) {
  const std::vector<std::string> columns = columnsOf(data, table);
  std::string anyWrong = hasColumn(columns, "levelNo") ? "levelNo IS NOT id" : "0";
  SqlRow bounds;
  for (const Range& range : ranges) {
    if (range.table != table || !hasColumn(columns, range.column)) continue;
    anyWrong += " OR " + outOfRange(sqlName(range.column));
    bounds.insert(bounds.end(), {range.low, range.high});
  }
  if (columns.empty() ||
      data.query(fmt::format("SELECT 1 FROM {} WHERE {} LIMIT 1", sqlName(table), anyWrong), bounds).empty())
    return;
  for (const Range& range : ranges) {
    if (range.table == table) repairColumn(data, model, table, range);
  }
  if (hasColumn(columns, "levelNo")) {
    if (const int changed =
            data.execute(fmt::format("UPDATE {} SET levelNo = id WHERE levelNo IS NOT id", sqlName(table)));
        changed > 0)
      logInfo(fmt::format("Repaired {} of {}.levelNo, which must be the level's number", changed, table));
  }
}

}  // namespace

void repairDatabase() {
  Database& data = database();
  Database model(":memory:");
  model.executeScript(resources::read("newData"));
  writeFirstSchema(model);

  data.transaction([&] {
    for (const SqlRow& row : model.query("SELECT name FROM sqlite_master WHERE type = 'table'")) {
      const std::string table = row[0].asText();
      repairTable(data, model, table, std::ranges::find(kSeedTables, table) != std::end(kSeedTables));
    }
    std::vector<Range> ranges(std::begin(kRanges), std::end(kRanges));
    for (const char* table : {"levelInfo", "special_edition"}) {
      for (Range range : kLevelRanges) {
        range.table = table;
        ranges.push_back(range);
      }
    }
    for (const char* table :
         {"levelInfo", "special_edition", "levelPowers", "goalInfo", "user_Category", "inapp_history"}) {
      repairValues(data, model, table, ranges);
    }
  });
}

}  // namespace game
