/*
 * Makes objects through an ObjectBuilder and finds them in the rosters of the one world(). Making
 * follows one path: locate and load a blueprint, build its tree, adjust the root, and only then
 * wake everything. Most searches go through the active objects, while findFromRoot() looks at all
 * of them. A search without a match gives an empty Ref or list.
 */
#include "engine/scene/scene.h"

#include "engine/resources/resources.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::string resourceOf(std::string_view path) { return fmt::format("templates/{}", path); }

// Null when the template is missing or fails to load. The file is looked for first, so that a
// missing template is reported as such and not as a loading fault.
const Blueprint* blueprintOf(std::string_view path) {
  const Blueprint* blueprint = nullptr;
  if (templateExists(path)) {
    guarded([&] { blueprint = &Blueprint::load(resourceOf(path)); });
  } else {
    reportMissing("template", path);
  }
  return blueprint;
}

// `prepare` runs before the first callback.
template <class Prepare>
ObjectRef build(std::string_view path, ObjectRef parent, Prepare prepare) {
  const Blueprint* blueprint = blueprintOf(path);
  if (!blueprint) return {};
  ObjectBuilder builder;
  Object& object = builder.make(*blueprint, parent.pointer());
  // Between building and waking, so that onCreate already sees the final name and place.
  prepare(object);
  builder.wake();
  return &object;
}

ObjectRef buildPooled(std::string_view name, std::optional<Vec3> position) {
  return build(fmt::format("pool/{}", name), {}, [&](Object& object) {
    ObjectBuilder::enterInPool(object, name);
    // Without a position the object stays where its template puts it.
    if (position) object.setPosition(*position);
  });
}

}  // namespace

ObjectRef createObject(std::string name, ObjectRef parent) {
  ObjectBuilder builder;
  Object& object = builder.makeEmpty(std::move(name), parent.pointer());
  // Needed even without components: wake() is what makes the object active and enters it among the
  // active objects.
  builder.wake();
  return &object;
}

bool templateExists(std::string_view path) { return resources::locate(resourceOf(path)).has_value(); }

ObjectRef instantiate(std::string_view path, ObjectRef parent) {
  return build(path, parent, [&](Object& object) {
    // "ui/button" becomes "button(Clone)". build() gets here only after the same path was located,
    // so there is a value to dereference.
    object.setName(resources::locate(resourceOf(path))->stem().string() + "(Clone)");
  });
}

ObjectRef takeFromPool(std::string_view name) { return buildPooled(name, {}); }

ObjectRef takeFromPool(std::string_view name, Vec3 position) { return buildPooled(name, position); }

ObjectRef duplicate(ObjectRef original) {
  ObjectBuilder builder;
  // The original must not be empty. With no parent given, the copy takes over its world position,
  // rotation and scale.
  Object& object = builder.copy(*original, nullptr);
  object.setName(original->name() + "(Clone)");
  builder.wake();
  return &object;
}

void loadScene(std::string_view name) {
  const Blueprint* scene = blueprintOf(fmt::format("scenes/{}", name));
  if (!scene) return;
  ObjectBuilder builder;
  // Only the children of the scene's top element become objects. One builder makes them all, so an
  // onCreate under one root can find objects under another.
  for (const Blueprint& root : scene->children) builder.make(root, nullptr);
  builder.wake();
}

ObjectRef find(std::string_view nameOrPath) {
  const std::string_view name = nameOrPath.substr(0, nameOrPath.find('/'));
  // "hud/score" splits into "hud" and "/score". Without a slash the name is the whole text and the
  // rest is empty.
  const std::string_view rest = nameOrPath.substr(name.size());
  // An object with the right name but without the child is passed over, so a later one of the same
  // name can still match.
  const Object* first = world().activeObjects.findFirst(
      [&](const Object& object) { return object.name() == name && object.findChild(rest); });
  return first ? first->findChild(rest) : ObjectRef();
}

ObjectRef findFromRoot(std::string_view path) {
  const std::string_view name = path.substr(0, path.find('/'));
  // Here the first root of that name decides: if it lacks the rest of the path, no other root is
  // tried.
  const Object* root = world().objects().findFirst(
      [&](const Object& object) { return object.name() == name && !object.parent(); });
  return root ? root->findChild(path.substr(name.size())) : ObjectRef();
}

ObjectRef findWithTag(std::string_view tag) {
  return world().activeObjects.findFirst([&](const Object& object) { return object.tag() == tag; });
}

std::vector<ObjectRef> findAllWithTag(std::string_view tag) {
  std::vector<ObjectRef> matches = activeObjects();
  std::erase_if(matches, [&](const ObjectRef& object) { return object->tag() != tag; });
  return matches;
}

// The list is a snapshot, so a caller can switch objects on or off while going through it.
std::vector<ObjectRef> activeObjects() {
  std::vector<ObjectRef> objects;
  objects.reserve(world().activeObjects.size());
  world().activeObjects.forEach([&](Object& object) { objects.emplace_back(&object); });
  return objects;
}

}  // namespace engine
