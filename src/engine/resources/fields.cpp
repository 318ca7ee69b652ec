/*
 * Parses XML with pugixml into a tree that owns its strings, and converts attribute text to typed
 * values only when asked. The typed readers all reach an attribute through find, which marks it as
 * read; rejectUnread later reports whatever was left unmarked. Each element carries its file and
 * line, so any failure, even long after parsing, can name its source. Trees loaded by resource
 * path are kept for good, and other code may hold pointers into them.
 */
#include "engine/resources/fields.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <pugixml.hpp>
#include <ranges>

#include "engine/core/strings.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// Bounds the recursion of convert. The root is at depth 0, so an element 65 levels below it fails.
constexpr int kDeepestNesting = 64;

// Names the line of each offset. Offsets must come in rising order.
class PlaceFinder {
 public:
  // Both views must outlive the finder.
  PlaceFinder(std::string_view text, std::string_view fileName) : text_(text), fileName_(fileName) {}

  std::string at(std::ptrdiff_t offset) {
    const size_t end = std::clamp<std::ptrdiff_t>(offset, counted_, std::ssize(text_));
    line_ += std::count(text_.begin() + counted_, text_.begin() + end, '\n');
    counted_ = end;
    return fmt::format("{}:{}", fileName_, line_);
  }

 private:
  std::string_view text_;
  std::string_view fileName_;
  size_t counted_ = 0;
  size_t line_ = 1;
};

// Takes the element's place before descending, so the offsets reach `places` in document order, as
// it requires.
Fields convert(pugi::xml_node node, PlaceFinder& places, int depth) {
  Fields fields{
      .element = node.name(), .place = places.at(node.offset_debug()), .content = node.text().get()};
  if (depth > kDeepestNesting) fields.fail("is nested too deeply");
  // Sized once: the sprite sheets alone hold thousands of elements, read on the way to the first frame.
  const auto attributes = node.attributes();
  fields.attributes.reserve(std::distance(attributes.begin(), attributes.end()));
  for (const pugi::xml_attribute attribute : attributes) {
    fields.attributes.push_back({attribute.name(), attribute.value()});
  }
  // Text nodes are left out here; the element's own text is already in `content`.
  auto elements = node.children() |
                  std::views::filter([](pugi::xml_node child) { return child.type() == pugi::node_element; });
  fields.children.reserve(std::ranges::distance(elements));
  for (const pugi::xml_node child : elements) fields.children.push_back(convert(child, places, depth + 1));
  return fields;
}

// The attribute must be present, since the result of find is dereferenced. Not returning is what
// lets callers use a parsed value straight after the check.
[[noreturn]] void failValue(const Fields& fields, std::string_view name, std::string_view expected) {
  fields.fail(fmt::format("{}=\"{}\" should be {}", name, *fields.find(name), expected));
}

std::vector<float> numbers(const Fields& fields, std::string_view name) {
  return fields.get(name, std::vector<float>());
}

}  // namespace

// Keyed by the located file rather than the path, so spellings that differ in case share one tree,
// and a substituted file gets its own. Entries are never erased, and a map does not move its
// nodes, so references stay valid.
const Fields& Fields::load(std::string_view resourcePath) {
  static std::map<std::filesystem::path, Fields> parsed;
  const auto file = resources::locate(resourcePath);
  if (!file) throw Error("there is no resource \"{}\"", resourcePath);
  auto found = parsed.find(*file);
  if (found == parsed.end()) {
    found = parsed.emplace(*file, parse(resources::read(resourcePath), file->string())).first;
  }
  return found->second;
}

Fields Fields::parse(std::string_view xml, std::string_view fileName) {
  PlaceFinder places(xml, fileName);
  pugi::xml_document document;
  // The document and `xml` are needed only during this call, as convert copies the text into
  // strings.
  const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw Error("{}: {}", places.at(result.offset), result.description());
  return convert(document.document_element(), places, 0);
}

// Marks the attribute even on a const tree, so has() alone counts as reading it. The pointer holds
// until the attributes change, as when set() adds one.
const std::string* Fields::find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) return nullptr;
  found->wasRead = true;
  return &found->value;
}

// An existing attribute keeps its read mark; a new one starts unread.
void Fields::set(std::string_view name, std::string value) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) {
    attributes.push_back({std::string(name), std::move(value)});
  } else {
    found->value = std::move(value);
  }
}

// Looks at direct children only. The pointers lead into `children` and last until that vector
// changes.
std::vector<const Fields*> Fields::childrenNamed(std::string_view name) const {
  std::vector<const Fields*> named;
  for (const Fields& child : children) {
    if (child.element == name) named.push_back(&child);
  }
  return named;
}

void Fields::read(std::string_view name, std::string& value) const {
  if (const std::string* text = find(name)) value = *text;
}

void Fields::read(std::string_view name, bool& value) const {
  // Only these exact words pass; "True" or "1" raises the Error.
  read(name, value, {{"true", true}, {"false", false}});
}

void Fields::read(std::string_view name, int& value) const {
  if (!has(name)) return;
  const auto number = parseInt(*find(name));
  if (!number) failValue(*this, name, "a whole number");
  value = *number;
}

void Fields::read(std::string_view name, float& value) const {
  if (!has(name)) return;
  const auto number = parseFloat(*find(name));
  if (!number) failValue(*this, name, "a number");
  value = *number;
}

void Fields::read(std::string_view name, Vec2& value) const {
  if (!has(name)) return;
  const auto parts = numbers(*this, name);
  if (parts.size() != 1 && parts.size() != 2) failValue(*this, name, "one or two numbers");
  // With one number, front and back are the same element: "2" gives (2, 2). The check above also
  // keeps an empty list from getting here.
  value = {parts.front(), parts.back()};
}

void Fields::read(std::string_view name, Vec3& value) const {
  if (!has(name)) return;
  const auto parts = numbers(*this, name);
  if (parts.size() != 2 && parts.size() != 3) failValue(*this, name, "two or three numbers");
  // The old z survives "x y", so with get() it is the fallback's.
  value = {parts[0], parts[1], parts.size() == 3 ? parts[2] : value.z};
}

void Fields::read(std::string_view name, Color& value) const {
  if (!has(name)) return;
  const std::string& text = *find(name);
  if (text.starts_with('#')) {
    // "#ff8000" becomes "ff8000ff", opaque, and is unpacked to 255, 128, 0, 255 before the
    // division by 255. Eight hex digits just fit 32 bits.
    const std::string digits = text.substr(1) + (text.size() == 7 ? "ff" : "");
    uint32_t packed = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), packed, 16).ptr;
    // Parsing stops at the first character that is not a hex digit, so the end tells whether all
    // eight were valid.
    if (digits.size() != 8 || end != digits.data() + 8) failValue(*this, name, "#rrggbb or #rrggbbaa");
    value = Color(packed >> 24, (packed >> 16) & 255, (packed >> 8) & 255, packed & 255) / 255.0f;
    return;
  }
  const auto parts = numbers(*this, name);
  if (parts.size() != 4) failValue(*this, name, "four numbers or #rrggbb");
  // Taken as written, without the division: 1 here equals ff above.
  value = {parts[0], parts[1], parts[2], parts[3]};
}

void Fields::read(std::string_view name, std::vector<float>& values) const {
  if (!has(name)) return;
  // The list is replaced, not extended.
  values.clear();
  for (const std::string_view word : split(*find(name), " ,:\t\r\n")) {
    const auto number = parseFloat(word);
    if (!number) failValue(*this, name, "made of numbers");
    values.push_back(*number);
  }
}

void Fields::read(std::string_view name, std::vector<Vec2>& values) const {
  if (!has(name)) return;
  const auto parts = numbers(*this, name);
  // Only the count is checked, not the punctuation: "1 2 3 4" gives the same two points as "1,2
  // 3,4".
  if (parts.size() % 2 != 0) failValue(*this, name, "pairs of numbers");
  values.clear();
  for (size_t i = 0; i < parts.size(); i += 2) values.emplace_back(parts[i], parts[i + 1]);
}

void Fields::read(std::string_view name, std::vector<std::string>& values) const {
  if (!has(name)) return;
  const std::string& text = *find(name);
  values.clear();
  // One comma anywhere makes commas the only separators, so names may then contain spaces. Without
  // any, "a b" is two entries.
  for (const std::string_view word : contains(text, ",") ? split(text, ",") : split(text)) {
    values.emplace_back(trim(word));
  }
}

// Call it once everything of interest has been read. It stops at the first unread attribute,
// checking an element before its children.
void Fields::rejectUnread() const {
  for (const Attribute& attribute : attributes) {
    if (!attribute.wasRead) fail(fmt::format("has no attribute {}", attribute.name));
  }
  for (const Fields& child : children) child.rejectUnread();
}

// The message has the form "file:line: <element> problem".
void Fields::fail(std::string_view problem) const { throw Error("{}: <{}> {}", place, element, problem); }

}  // namespace engine
