/*
 * Turns a level's XML into a LevelFile and back. load finds the path and passes the text to parse,
 * which rejects a file of the wrong shape but goes on past a single bad object, keeping its error
 * in faults. toXml writes each object's parts in the order readObject expects, so its text can be
 * parsed again.
 */
#include "game/play/level_file.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/resources/resources.h"
#include "game/social/social_handler.h"

namespace game {

namespace {

Vec3 readVector(const Fields& fields) {
  return {fields.require<float>("x"), fields.require<float>("y"), fields.require<float>("z")};
}

LevelObject readObject(const Fields& object) {
  // Parts count by place, not by element name: the first child is the position, the second the
  // rotation, the third the scale. Further children are ignored.
  const std::vector<Fields>& parts = object.children;
  if (parts.size() < 3) object.fail("needs a position, a rotation and a scale");
  return {object.require<std::string>("name"), readVector(parts[0]), readVector(parts[1]),
          readVector(parts[2])};
}

// The fewest digits that read back as the same number, and never an exponent.
std::string asDecimal(float number) {
  // A float in fixed notation takes fewer than 50 characters, sign included, so 64 are enough.
  // to_chars writes no terminator, hence the string is built from two pointers.
  char digits[64];
  return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

void writeVector(pugi::xml_node element, Vec3 vector) {
  element.append_attribute("x") = asDecimal(vector.x).c_str();
  element.append_attribute("y") = asDecimal(vector.y).c_str();
  element.append_attribute("z") = asDecimal(vector.z).c_str();
}

}  // namespace

LevelFile LevelFile::parse(std::string_view xml, std::string_view fileName) {
  const Fields root = Fields::parse(xml, fileName);
  const auto levels = root.childrenNamed("Level");
  if (root.element != "Resources" || levels.size() != 1) root.fail("should be <Resources> with one <Level>");

  LevelFile file;
  for (const Fields* object : levels.front()->childrenNamed("Object")) {
    try {
      file.objects.push_back(readObject(*object));
    } catch (const Error& fault) {
      file.faults.push_back(fault.what());
    }
  }
  return file;
}

LevelFile LevelFile::load(int level) {
  const std::string path = levelResourcePath(level);
  return parse(resources::read(path), path);
}

// Leaves faults out, so an object that parse could not read is missing from this text as well.
std::string LevelFile::toXml() const {
  std::ostringstream text;
  text << "<Resources>\n  <Level>\n";
  for (const LevelObject& object : objects) {
    pugi::xml_document line;
    pugi::xml_node element = line.append_child("Object");
    element.append_attribute("name") = object.name.c_str();
    writeVector(element.append_child("Position"), object.position);
    writeVector(element.append_child("Rotation"), object.rotation);
    writeVector(element.append_child("Scale"), object.scale);
    text << "    ";
    element.print(text, "", pugi::format_raw);
    text << '\n';
  }
  text << "  </Level>\n</Resources>\n";
  return std::move(text).str();
}

// A level equal to specialModeLevel still comes from Levels; the seasonal folder starts one above
// it.
std::string levelResourcePath(int level) {
  return fmt::format("{}/Level-{}", level > SocialHandler::specialModeLevel ? "SeasonalLevels" : "Levels",
                     level);
}

}  // namespace game
