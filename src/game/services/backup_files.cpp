/*
 * Reads, checks and writes two XML backups, one of levels and preferences and one of goals. Text
 * enters through a constructor, which parses it and raises an Error on the first bad value, so
 * that later reads can rely on what the document holds. record, copyPreferences and markCompleted
 * change the document in memory, and save writes it out. The level file's settings are found by
 * counting elements, so their order is part of the format.
 */
#include "game/services/backup_files.h"

#include <limits>

#include "game/common.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/text_cipher.h"
#include "game/shell/wallet.h"
#include "game/shell/xml_files.h"
#include "game/social/social_prefs.h"

namespace game {
namespace {

// The level file's first elements are known by their position, not by their name.
constexpr int kVolumePosition = 6;
// Written as 1 with each copy of the preferences, and neither checked nor restored.
constexpr int kAlwaysOnePosition = 11;
constexpr int kLastFixedPosition = 20;
constexpr const char* kHighestLevel = "LastSavedLevel";
constexpr const char* kFirstLogin = "FBLoginSucFirst";  // follows those from the first win on

// A balance is stored enciphered and restored through raiseBalanceTo, unlike the plain numbers
// below, which overwrite their preferences.
struct BalanceCopy {
  int position;
  Currency currency;
  FloatPreference key;
};

constexpr BalanceCopy kBalances[]{
    {1, Currency::Coins, prefs::TotalCoins},
    {2, Currency::Gems, prefs::TotalGems},
};

struct NumberCopy {
  int position;
  IntPreference key;
};

constexpr NumberCopy kNumbers[]{
    {3, prefs::BloodStatus},
    {4, prefs::setSoundStatus},
    {5, prefs::setMusicStatus},
    {7, {prefs::bragEnabledFB.name, 0}},  // not its usual default
    {8, {"fb_opend"}},
    {9, prefs::ZPReload},
    {10, prefs::ZombiePack},
    {12, prefs::DoneInapp},
    {13, prefs::FBLoginSuc},
    {14, prefs::zombie_unlocked},
    {15, prefs::power_unlocked[1]},
    {16, prefs::power_unlocked[2]},
    {17, prefs::power_unlocked[6]},
    {18, prefs::power_unlocked[4]},
    {19, prefs::power_unlocked[5]},
    {20, prefs::TotalKilledZombie},
};

constexpr int kLastLevel = lastLevelOf(kLabCount);
constexpr float kLargestBalance = 2e9;  // still fits an int
constexpr std::size_t kDateLength = 8;

// Both limits count as valid: with 0 and 3 for stars, 3 passes and 4 raises an Error. A missing
// attribute arrives as empty text, which is what pugixml returns for it.
template <class Number>
Number numberIn(std::string_view text, Number lowest = std::numeric_limits<Number>::lowest(),
                Number highest = std::numeric_limits<Number>::max()) {
  std::optional<Number> number;
  if constexpr (std::is_integral_v<Number>) {
    number = parseInt(text);
  } else {
    number = parseFloat(text);
  }
  if (!number || *number < lowest || *number > highest) throw Error("\"{}\" is no valid value", text);
  return *number;
}

std::string asText(float number) { return fmt::format("{:.7g}", number); }

// A plain number is welcome too, though one like "1000" looks like Base64 and fails to decipher.
std::string deciphered(pugi::xml_attribute attribute) {
  try {
    // A failure to decipher is not reported here; the raw text goes on to numberIn, which rejects
    // it unless it is a number in range.
    return FileEncryptor::Decrypt(attribute.value());
  } catch (const Error&) {
    return attribute.value();
  }
}

float balanceIn(pugi::xml_attribute value) { return numberIn(deciphered(value), 0.0f, kLargestBalance); }

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  // pugixml ignores an assignment to an attribute that does not exist, so it is added first.
  if (!element.attribute(name)) element.append_attribute(name);
  element.attribute(name) = value.c_str();
}

// XPath compares the id as a number. With no match the result is an empty node, which tests as
// false.
pugi::xml_node findById(const pugi::xml_document& xml, std::string_view element, int id) {
  return xml.select_node(fmt::format("Resources/{}[@id={}]", element, id).c_str()).node();
}

pugi::xml_document parseBackup(std::string_view text) {
  pugi::xml_document xml = parseXmlText(text);
  if (!xml.child("Resources")) throw Error("it has no Resources element");
  return xml;
}

}  // namespace

LevelBackup::LevelBackup(std::string_view xml) : xml_(parseBackup(xml)) { check(); }

// Reads every value once, so that nothing can fail later with the file half applied.
void LevelBackup::check() const {
  // Stepping past the last element yields an empty node, so finding element 20 proves that 0 to 20
  // all exist.
  if (!elementAt(kLastFixedPosition)) throw Error("elements are missing");
  // This call and those below are made for the Errors they raise; their results are dropped.
  highestLevel();
  results();
  for (const BalanceCopy& copy : kBalances) balanceIn(valueAt(copy.position));
  for (const NumberCopy& copy : kNumbers) numberIn<int>(valueAt(copy.position).value());
  numberIn<float>(valueAt(kVolumePosition).value());
  if (const pugi::xml_node login = root().child(kFirstLogin)) numberIn<int>(login.attribute("value").value());
}

void LevelBackup::save() const { XMLParser::SaveXML(xml_, kFile, false); }

// Position 0 is the first child of Resources, whatever its name. An element inserted among the
// fixed ones would shift those behind it.
pugi::xml_node LevelBackup::elementAt(int position) const {
  pugi::xml_node element = root().first_child();
  while (position-- > 0) element = element.next_sibling();
  return element;
}

int LevelBackup::highestLevel() const {
  return numberIn(deciphered(root().child(kHighestLevel).attribute("id")), 0, kLastLevel);
}

void LevelBackup::setHighestLevel(int level) {
  setAttribute(root().child(kHighestLevel), "id", FileEncryptor::Encrypt(std::to_string(level)));
}

std::vector<LevelResult> LevelBackup::results() const {
  std::vector<LevelResult> results;
  for (const pugi::xml_node level : root().children("Level")) {
    results.push_back({.id = numberIn(level.attribute("id").value(), 1, kLastLevel),
                       .state = numberIn(level.attribute("s").value(), 0, 1),
                       .stars = numberIn(level.attribute("r").value(), 0, 3),
                       .score = numberIn(level.attribute("sc").value(), 0),
                       .playtime = numberIn(level.attribute("t").value(), 0.0f)});
  }
  return results;
}

void LevelBackup::record(const LevelResult& result) {
  if (!root().child(kFirstLogin)) {
    // Goes right behind the last fixed element, so no fixed position moves.
    setAttribute(root().insert_child_after(kFirstLogin, elementAt(kLastFixedPosition)), "value", "0");
  }
  // A level recorded again is overwritten in place, even by a lower score, and gets no second
  // element.
  pugi::xml_node level = findById(xml_, "Level", result.id);
  if (!level) level = root().append_child("Level");
  setAttribute(level, "id", std::to_string(result.id));
  setAttribute(level, "s", std::to_string(result.state));
  setAttribute(level, "r", std::to_string(result.stars));
  setAttribute(level, "sc", std::to_string(result.score));
  setAttribute(level, "t", asText(result.playtime));
}

void LevelBackup::copyPreferences() {
  for (const BalanceCopy& copy : kBalances) {
    // The attribute is a light handle, so assigning to it changes the document itself.
    valueAt(copy.position) = FileEncryptor::Encrypt(asText(copy.key.get())).c_str();
  }
  for (const NumberCopy& copy : kNumbers) valueAt(copy.position) = copy.key.get();
  valueAt(kVolumePosition) = asText(prefs::setVolume.get()).c_str();
  valueAt(kAlwaysOnePosition) = 1;
  // Does nothing while the element is missing; record adds it.
  root().child(kFirstLogin).attribute("value") = prefs::FBLoginSucFirst.get();
}

void LevelBackup::restorePreferences() const {
  for (const BalanceCopy& copy : kBalances) raiseBalanceTo(copy.currency, balanceIn(valueAt(copy.position)));
  // as_int needs no check here, as the constructor has already run this value through numberIn.
  for (const NumberCopy& copy : kNumbers) copy.key.set(valueAt(copy.position).as_int());
  prefs::setVolume.set(numberIn<float>(valueAt(kVolumePosition).value()));
  if (const pugi::xml_node login = root().child(kFirstLogin)) {
    prefs::FBLoginSucFirst.set(login.attribute("value").as_int());
  }
}

GoalBackup::GoalBackup(std::string_view xml) : xml_(parseBackup(xml)) {
  if (!xml_.child("Resources").child("Goal")) throw Error("it lists no goal");
  for (const pugi::xml_node goal : xml_.child("Resources").children("Goal")) {
    numberIn(goal.attribute("id").value(), 1);
    const bool completed = numberIn(goal.attribute("s").value(), 0, 1) == 1;
    const std::string_view date = goal.attribute("d").value();
    if (completed && (date.size() != kDateLength || !parseInt(date))) throw Error("\"{}\" is no date", date);
  }
}

void GoalBackup::save() const { XMLParser::SaveXML(xml_, kFile, false); }

// The date is not checked here, yet the constructor refuses a completed goal whose date is not
// eight characters that read as a number. A date in another form would make the saved file fail to
// load.
bool GoalBackup::markCompleted(int id, const std::string& date) {
  const pugi::xml_node goal = findById(xml_, "Goal", id);
  if (!goal) return false;
  setAttribute(goal, "s", "1");
  setAttribute(goal, "d", date);
  return true;
}

std::optional<std::string> GoalBackup::completionDate(int id) const {
  const pugi::xml_node goal = findById(xml_, "Goal", id);
  // An unlisted goal gives an empty node, whose state reads as 0, so it counts as not completed.
  if (goal.attribute("s").as_int() != 1) return {};
  return goal.attribute("d").value();
}

}  // namespace game
