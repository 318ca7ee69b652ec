#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// Making and finding objects. docs/templates.md describes the files.
namespace engine {

ObjectRef createObject(std::string name, ObjectRef parent = {});

// A copy of templates/<path>.xml, named like the file plus "(Clone)". Under a `parent` the template's place
// is local to it. A missing or faulty template is reported and gives an empty Ref.
ObjectRef instantiate(std::string_view path, ObjectRef parent = {});
bool templateExists(std::string_view path);

// A copy of templates/pool/<name>.xml, named "<name>(Clone)" plus the lowest number not in use.
ObjectRef takeFromPool(std::string_view name);
ObjectRef takeFromPool(std::string_view name, Vec3 position);

// A copy of a live object as it is now, with no parent, named like it plus "(Clone)".
ObjectRef duplicate(ObjectRef original);

// Adds the objects of templates/scenes/<name>.xml to those already there.
void loadScene(std::string_view name);
// At the end of the tick, destroys every object not marked to survive, then loads the scene.
void replaceScenes(std::string_view name);

// These see active objects only, and give the oldest match or an empty Ref. Past the first name of a path,
// inactive children are seen too.
ObjectRef find(std::string_view nameOrPath);
ObjectRef findWithTag(std::string_view tag);
std::vector<ObjectRef> findAllWithTag(std::string_view tag);
std::vector<ObjectRef> activeObjects();

// By a path from a root object, active or not.
ObjectRef findFromRoot(std::string_view path);

template <class T>
std::vector<Ref<T>> findAll() {
  std::vector<Ref<T>> matches;
  for (const ObjectRef& object : activeObjects()) {
    for (const Ref<T>& match : object->getAll<T>()) matches.push_back(match);
  }
  return matches;
}

template <class T>
Ref<T> findFirst() {
  for (const ObjectRef& object : activeObjects()) {
    if (const Ref<T> match = object->get<T>()) return match;
  }
  return {};
}

}  // namespace engine
