/*
 * Derives a class's bare name from its runtime type: game::Temp gives "Temp". If demangling fails,
 * the mangled name serves.
 */
#include "game/shell/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string classNameOf(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> fullName(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return std::string(split(fullName ? fullName.get() : type.name(), ":").back());
}

}  // namespace game
