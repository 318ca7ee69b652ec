/*
 * Looks up shared objects; a missed path is reported and gives an empty Ref.
 */
#include "game/common.h"

namespace game {

ObjectRef mainCamera() { return findWithTag(tags::kMainCamera); }

ObjectRef sceneObject(std::string_view path) {
  const ObjectRef found = findFromRoot(path);
  if (!found) reportMissing("scene object", path);
  return found;
}

}  // namespace game
