#pragma once

#include <string_view>
#include <vector>

#include "engine/resources/fields.h"

namespace engine {

// An object of a template or scene file, with its parameters filled in and what it extends merged in.
struct Blueprint {
  Fields properties;  // the attributes of its <Object>
  std::vector<Fields> components;
  std::vector<Blueprint> children;

  // Resolves a resource once and keeps it. Raises an Error that names the file and line of a fault.
  static const Blueprint& load(std::string_view resourcePath);
};

}  // namespace engine
