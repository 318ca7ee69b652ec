// The game's database.

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "playtest/command.h"
#include "playtest/saved_progress.h"

namespace playtest {
namespace {

// With "|" between the columns and `rowSeparator` between the rows.
std::string answer(std::string_view query, std::string_view rowSeparator) {
  // Two rows of two columns, with a space as the separator, give "1|2 3|NULL".
  std::vector<std::string> rows;
  for (const game::SqlRow& row : gameDatabase().query(query)) {
    std::vector<std::string> columns;
    for (const game::SqlValue& value : row) columns.push_back(value.isNull() ? "NULL" : value.asText());
    rows.push_back(fmt::format("{}", fmt::join(columns, "|")));
  }
  return fmt::format("{}", fmt::join(rows, rowSeparator));
}

std::string_view unquoted(std::string_view text) {
  text = engine::trim(text);
  // The length is tested because a lone quote both starts and ends with one.
  const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
  return quoted ? text.substr(1, text.size() - 2) : text;
}

void execute(Stage&, const Arguments& arguments) {
  gameDatabase().executeScript(unquoted(arguments.text(0)));
}

void expectAnswer(Stage&, const Arguments& arguments) {
  constexpr std::string_view kEquals = " = ";
  const std::string_view line = arguments.text(0);
  // Splits at the last " = ", so the query may contain others: in "select a from t where b = 1 =
  // 5" the expected value is 5 and the rest is the query.
  const std::size_t split = line.rfind(kEquals);
  expect(split != line.npos, "write it as: expect sql QUERY = VALUE");
  // Rows are joined by a space here, because the expected value has to fit on the script's one
  // line.
  const std::string actual = answer(unquoted(line.substr(0, split)), " ");
  expect(actual == unquoted(line.substr(split + kEquals.size())), "it gives \"{}\"", actual);
}

void show(Stage&, const Arguments& arguments) {
  fmt::print("{}\n", answer(unquoted(arguments.text(0)), "\n"));
}

void progress(Stage& stage, const Arguments& arguments) {
  // Checked before the number is read, so a running game's progress is not touched.
  expect(!stage.launched(), "progress is stored before a launch: quit or kill the game first");
  storeProgress(arguments.integer(0));
}

// Constructing this constant is what adds the commands to the registry.
const CommandTable kCommands{
    {"sql STATEMENT...", execute},
    {"expect sql QUERY_=_VALUE...", expectAnswer},
    {"show sql QUERY...", show},
    {"progress LEVEL", progress},
};

}  // namespace
}  // namespace playtest
