#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

// The formats of the two backup files. Each class checks all of a text as it reads it, and raises an Error
// that says what is wrong with it.
namespace game {

struct LevelResult {
  int id = 0;
  int state = 0;  // 1 is completed
  int stars = 0;
  int score = 0;
  float playtime = 0;
};

// The highest level won, copies of the balances and settings, and the result of every level won.
class LevelBackup {
 public:
  static constexpr std::string_view kTemplate = "CloudData_Level";
  static constexpr std::string_view kFile = "CloudData_Level.xml";

  explicit LevelBackup(std::string_view xml);
  void save() const;

  int highestLevel() const;
  void setHighestLevel(int level);

  std::vector<LevelResult> results() const;
  void record(const LevelResult& result);

  void copyPreferences();
  // Balances only ever rise by it; all else is overwritten.
  void restorePreferences() const;

 private:
  pugi::xml_node root() const { return xml_.child("Resources"); }
  pugi::xml_node elementAt(int position) const;
  pugi::xml_attribute valueAt(int position) const { return elementAt(position).attribute("value"); }
  void check() const;

  pugi::xml_document xml_;
};

// Which goals are completed, and when.
class GoalBackup {
 public:
  static constexpr std::string_view kTemplate = "CloudData_Goal";
  static constexpr std::string_view kFile = "CloudData_Goal.xml";

  explicit GoalBackup(std::string_view xml);
  void save() const;

  // False for a goal that the file does not list.
  bool markCompleted(int id, const std::string& date);
  std::optional<std::string> completionDate(int id) const;

 private:
  pugi::xml_document xml_;
};

}  // namespace game
