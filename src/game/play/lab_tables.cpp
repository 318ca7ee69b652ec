/*
 * Reads one lab's platform colours and tutorial steps into plain structs. Both readers gather the
 * entries of the "Lab" sections with the wanted id and convert them in table order. A lab without
 * a section gives an empty list, not an error.
 */
#include "game/play/lab_tables.h"

#include "game/common.h"

namespace game {

namespace {

// The pointers lead into the loaded table and own nothing, so the table must outlive them.
std::vector<const Fields*> entriesOf(std::string_view table, int lab) {
  std::vector<const Fields*> entries;
  for (const Fields* section : Fields::load(table).childrenNamed("Lab")) {
    if (section->require<int>("id") != lab) continue;
    for (const Fields& entry : section->children) entries.push_back(&entry);
  }
  return entries;
}

Instructions readStep(int level, const Fields& step) {
  // The table gives x and y only; each caller fixes the depth.
  const auto point = [&](const char* x, const char* y, float z) {
    return Vec3(step.require<float>(x), step.require<float>(y), z);
  };
  return {._levelno = level,
          ._objectName = step.require<std::string>("name"),
          ._objectDis = step.require<std::string>("Discription"),
          ._Position = point("x", "y", -3),
          ._arrowPosition = point("x1", "y1", 0),
          ._handPosition = point("x2", "y2", -1.1f),
          ._arrowRotation = step.require<int>("rotate")};
}

}  // namespace

std::vector<ObjectColorDetails> readLabColors(int lab) {
  std::vector<ObjectColorDetails> colors;
  for (const Fields* entry : entriesOf("levelColor", lab)) {
    if (entry->children.empty()) entry->fail("holds no colour");
    // Scales 0 to 255 down to 0 to 1, so 51 becomes 0.2.
    const auto channel = [&](const char* name) { return entry->children.front().require<float>(name) / 255; };
    colors.push_back(
        {entry->require<std::string>("name"), {channel("r"), channel("g"), channel("b"), channel("a")}});
  }
  return colors;
}

std::vector<Instructions> readLabInstructions(int lab) {
  std::vector<Instructions> steps;
  for (const Fields* level : entriesOf("Instruction", lab)) {
    // Each step carries its level's number, which lets beginTutorial() filter the flat list.
    for (const Fields& step : level->children) steps.push_back(readStep(level->require<int>("No"), step));
  }
  return steps;
}

}  // namespace game
