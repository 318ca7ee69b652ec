#pragma once

#include <string>
#include <vector>

#include "engine/resources/blueprint.h"
#include "engine/scene/object.h"

namespace engine {

// Makes trees of objects in silence, and wakes them together, so that every onCreate finds all in place.
class ObjectBuilder {
 public:
  Object& makeEmpty(std::string name, Object* parent);
  // A faulty component is logged and left out; the rest is built.
  Object& make(const Blueprint& blueprint, Object* parent);
  Object& copy(const Object& original, Object* parent);

  // Names a made object after the pool, with the lowest free number.
  static void enterInPool(Object& object, std::string_view poolName);

  // Runs the create callbacks of all that was made, then the enable callbacks.
  void wake();

 private:
  static void addLoaded(Object& object, const ComponentKind& kind, const Fields* source);

  std::vector<Object*> made_;
};

}  // namespace engine
