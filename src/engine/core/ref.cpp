/*
 * Keeps a table of living entities and checks handles against it. Construction claims a slot,
 * reusing freed ones first; destruction empties the slot and raises its generation. A handle
 * resolves only while its generation matches.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Slot {
  Entity* entity = nullptr;
  uint32_t generation = 1;
};

// Slot 0 stays empty: it is where an empty handle points.
std::vector<Slot> slots(1);
std::vector<uint32_t> freeSlots;
uint64_t entitiesMade = 0;

}  // namespace

Entity* Handle::resolve() const {
  const Slot& slot = slots[index];
  return slot.generation == generation ? slot.entity : nullptr;
}

Entity::Entity() : serial_(++entitiesMade) {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(slots.size()));
    slots.emplace_back();
  }
  const uint32_t index = freeSlots.back();
  freeSlots.pop_back();
  slots[index].entity = this;
  handle_ = {index, slots[index].generation};
}

Entity::~Entity() {
  // A handle {5, 1} now meets generation 2 and resolves to null, even after another entity takes
  // slot 5. The slot must be updated before it is offered for reuse.
  slots[handle_.index] = {nullptr, handle_.generation + 1};
  freeSlots.push_back(handle_.index);
}

void raiseDeadRef(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  throw Error("used a {} that is missing or destroyed", name ? name.get() : type.name());
}

}  // namespace engine
