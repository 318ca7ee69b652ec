#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

// One XML element of a content file: its attributes as typed fields, and the elements inside it.
// A value that does not parse raises an Error naming the file and line.
struct Fields {
  struct Attribute {
    std::string name;
    std::string value;
    mutable bool wasRead = false;
  };

  std::string element;
  std::string place;  // "file:line"
  std::string content;
  std::vector<Attribute> attributes;
  std::vector<Fields> children;

  // Parses a resource once and keeps it. Raises an Error if it is missing or malformed.
  static const Fields& load(std::string_view resourcePath);
  static Fields parse(std::string_view xml, std::string_view fileName);

  const std::string* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  void set(std::string_view name, std::string value);
  std::vector<const Fields*> childrenNamed(std::string_view name) const;

  // Each leaves `value` alone when the attribute is absent.
  void read(std::string_view name, std::string& value) const;
  void read(std::string_view name, bool& value) const;
  void read(std::string_view name, int& value) const;
  void read(std::string_view name, float& value) const;
  void read(std::string_view name, Vec2& value) const;   // "x y", or one number for both
  void read(std::string_view name, Vec3& value) const;   // "x y z"; "x y" leaves z alone
  void read(std::string_view name, Color& value) const;  // "#rrggbb", "#rrggbbaa" or "r g b a"
  void read(std::string_view name, std::vector<float>& values) const;
  void read(std::string_view name, std::vector<Vec2>& values) const;         // "x,y x,y"
  void read(std::string_view name, std::vector<std::string>& values) const;  // "a b" or "a a, b b"

  template <class Choice>
  void read(std::string_view name, Choice& value,
            std::initializer_list<std::pair<std::string_view, Choice>> choices) const {
    const std::string* text = find(name);
    if (!text) return;
    for (const auto& [word, choice] : choices) {
      if (word != *text) continue;
      value = choice;
      return;
    }
    fail(fmt::format("{}=\"{}\" is none of its choices", name, *text));
  }

  template <class Value>
  Value get(std::string_view name, Value fallback) const {
    read(name, fallback);
    return fallback;
  }

  template <class Value>
  Value require(std::string_view name) const {
    if (!has(name)) fail(fmt::format("the attribute {} is missing", name));
    return get(name, Value{});
  }

  // Raises an Error for an attribute, here or below, that nothing has read: most likely a typo.
  void rejectUnread() const;
  [[noreturn]] void fail(std::string_view problem) const;
};

}  // namespace engine
