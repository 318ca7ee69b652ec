/*
 * Builds trees of objects from blueprints or from live objects, and keeps them silent until
 * wake(). Each object enters the world's roster and made_ as soon as it exists, parent before
 * child, but stays inactive. A caller builds, then adjusts names or places, then calls wake() once
 * per builder, which settles activity and runs the callbacks. The builder owns nothing: the world
 * deletes the objects.
 */
#include "engine/scene/object_builder.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

// One number is the angle about z.
Vec3 rotationOf(const Fields& properties) {
  // Without the property the one-element default gives (0, 0, 0); a lone 30 gives (0, 0, 30).
  const auto numbers = properties.get("rotation", std::vector<float>{0});
  return numbers.size() == 1 ? Vec3(0, 0, numbers[0]) : properties.get("rotation", Vec3(0));
}

// One number scales x and y alike.
Vec3 scaleOf(const Fields& properties) {
  const auto numbers = properties.get("scale", std::vector<float>{1});
  return numbers.size() == 1 ? Vec3(numbers[0], numbers[0], 1) : properties.get("scale", Vec3(1));
}

}  // namespace

Object& ObjectBuilder::makeEmpty(std::string name, Object* parent) {
  Object* object = made_.emplace_back(new Object(std::move(name)));
  world().objects_.add(object);
  object->attachTo(parent, false);
  return *object;
}

Object& ObjectBuilder::make(const Blueprint& blueprint, Object* parent) {
  const Fields& properties = blueprint.properties;
  Object& object = makeEmpty(properties.get("name", std::string("object")), parent);
  // One guard for all six properties: a fault in one leaves those after it at their defaults, and
  // the components and children still follow.
  guarded([&] {
    properties.read("tag", object.tag_);
    properties.read("layer", object.layer_);
    properties.read("active", object.activeSelf_);
    object.setLocalPosition(properties.get("at", Vec3(0)));
    object.setLocalRotation(rotationOf(properties));
    object.setLocalScale(scaleOf(properties));
  });
  for (const Fields& component : blueprint.components) {
    guarded([&] {
      const ComponentKind* kind = findComponentKind(component.element);
      if (!kind) component.fail("is no known behaviour or component; is its REGISTER_COMPONENT missing?");
      addLoaded(object, *kind, &component);
    });
  }
  for (const Blueprint& child : blueprint.children) make(child, &object);
  return object;
}

Object& ObjectBuilder::copy(const Object& original, Object* parent) {
  Object& object = makeEmpty(original.name_, parent);
  object.tag_ = original.tag_;
  object.layer_ = original.layer_;
  object.activeSelf_ = original.activeSelf_;
  // A copy without a parent is a root, so the original's world values become its local ones.
  // Copied children do have a parent and keep their local values.
  object.setLocalPosition(parent ? original.localPosition() : original.position());
  object.setLocalRotation(parent ? original.localRotation() : original.rotation());
  object.setLocalScale(parent ? original.localScale() : original.scale());
  for (const auto& component : original.components_) {
    if (auto same = component->kind_->copy(*component)) {
      object.attach(std::move(same), *component->kind_);
    } else {
      // This kind gave no direct copy, so the component is loaded again from the fields it came
      // from. Only its enabled flag is then taken from the live one.
      addLoaded(object, *component->kind_, component->source_);
      object.components_.back()->enabled_ = component->enabled_;
    }
  }
  for (const ObjectRef& child : original.children()) copy(*child, &object);
  return object;
}

void ObjectBuilder::addLoaded(Object& object, const ComponentKind& kind, const Fields* source) {
  Component* component = object.attach(kind.make(), kind);
  if (!source) return;
  // copy() may read these fields again later, so they must outlive the component.
  component->source_ = source;
  try {
    source->read("enabled", component->enabled_);
    component->load(*source);
    source->rejectUnread();
  } catch (...) {
    // No callback has run yet, so it can go without onDestroy. The rethrow lets the guard in
    // make() deal with the fault.
    object.components_.pop_back();
    throw;
  }
}

void ObjectBuilder::enterInPool(Object& object, std::string_view poolName) {
  std::vector<ObjectRef>& taken = world().pool_[std::string(poolName)];
  // With places 0 and 2 in use and 1 empty or doomed, the newcomer gets 1. With all three in use
  // the list grows and it gets 3.
  auto place = std::ranges::find_if(taken, [](const ObjectRef& each) { return !each || each->doomed(); });
  if (place == taken.end()) place = taken.emplace(place);
  *place = &object;
  object.setName(fmt::format("{}(Clone){}", poolName, place - taken.begin()));
}

void ObjectBuilder::wake() {
  std::vector<Component*> components;
  for (Object* object : made_) {
    // Parents precede their children in made_, so the parent's active_ is already final here.
    object->active_ = object->activeSelf_ && (!object->parent() || object->parent()->active_);
    if (object->active_) world().activeObjects.add(object);
    for (const auto& component : object->components_) components.push_back(component.get());
  }
  // The engine's own first, so that a behaviour can use any of them at once.
  const auto behaviours =
      std::ranges::stable_partition(components, [](Component* each) { return !each->asBehaviour(); });
  // A whole group is created before any of it is switched on. destroy() only marks its target, so
  // the collected pointers hold while callbacks run.
  for (const auto group : {std::ranges::subrange(components.begin(), behaviours.begin()), behaviours}) {
    for (Component* component : group) component->create();
    for (Component* component : group) component->refreshLiveness();
  }
}

}  // namespace engine
