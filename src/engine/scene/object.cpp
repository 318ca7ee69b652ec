/*
 * Manages the tree of objects, their activity, their components and the delivery of messages. An
 * object is active when its own switch is on and its parent is active; a change of switch or
 * parent recomputes this for the whole subtree, then lets the components of the changed objects
 * refresh. Lookups by path, name or index return an empty reference when nothing matches.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"
#include "engine/tween/animator.h"

namespace engine {
namespace {

// Holds only as long as the transforms in the tree are objects. Null stays null, which findChild
// relies on.
Object* asObject(Transform* transform) { return static_cast<Object*>(transform); }

}  // namespace

std::string Object::path() const { return parent_ ? parent()->path() + "/" + name_ : name_; }

void Object::setActive(bool active) {
  activeSelf_ = active;
  refreshActivity();
}

void Object::setActiveWithDescendants(bool active) {
  // The whole subtree is switched before the one refresh, so no callback sees it half switched.
  switchTree(active);
  refreshActivity();
}

void Object::switchTree(bool active) {
  activeSelf_ = active;
  for (Transform* child : children_) asObject(child)->switchTree(active);
}

void Object::refreshActivity() {
  std::vector<Object*> changed;
  // Activity is settled for the whole subtree first and callbacks run afterwards, so a callback on
  // one object can trust the active state of the others.
  collectActivityChanges(changed);
  for (Object* object : changed) {
    // By index: a callback may add components.
    for (size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->refreshLiveness();
  }
}

void Object::collectActivityChanges(std::vector<Object*>& changed) {
  // Parents are handled before their children, so the parent's active_ is already up to date here.
  const bool active = activeSelf_ && (!parent_ || asObject(parent_)->active_);
  if (active != active_) {
    active_ = active;
    changed.push_back(this);
    if (active) {
      world().activeObjects.add(this);
    } else {
      world().activeObjects.remove(this);
      // Routines end with deactivation and are not started again when the object becomes active.
      forEachBehaviour(&Behaviour::stopAll);
    }
  }
  for (Transform* child : children_) asObject(child)->collectActivityChanges(changed);
}

ObjectRef Object::root() const { return parent_ ? parent()->root() : const_cast<Object*>(this); }

void Object::setParent(ObjectRef parent) { reparent(parent, true); }

void Object::setParentKeepingLocal(ObjectRef parent) { reparent(parent, false); }

void Object::reparent(ObjectRef parent, bool keepWorld) {
  // A cycle would make path, root and the walks over children recurse without end. isWithin counts
  // the object itself, so it cannot become its own parent either.
  if (parent && parent->isWithin(*this)) throw Error("{} cannot go under itself", path());
  attachTo(parent.pointer(), keepWorld);
  // The new parent may differ in activity from the old one.
  refreshActivity();
}

bool Object::isWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && asObject(parent_)->isWithin(ancestor));
}

ObjectRef Object::child(std::string_view childPath) const {
  const ObjectRef found = findChild(childPath);
  if (!found) reportMissing("child", fmt::format("{}/{}", path(), childPath));
  return found;
}

ObjectRef Object::findChild(std::string_view childPath) const {
  Object* place = const_cast<Object*>(this);
  for (const std::string_view step : split(childPath, "/")) {
    const auto& below = place->children_;
    const auto match =
        std::ranges::find_if(below, [&](Transform* each) { return asObject(each)->name_ == step; });
    // The path "../Door" goes up to the parent and then to its first child named Door. Going up
    // from a root gives null, which ends the search.
    place = asObject(step == ".." ? place->parent_ : match != below.end() ? *match : nullptr);
    if (!place) break;
  }
  return place;
}

// Searches depth first: a match deep under the first child is found before a direct child that
// comes later.
ObjectRef Object::findDescendant(std::string_view name) const {
  for (Transform* each : children_) {
    if (asObject(each)->name_ == name) return asObject(each);
    if (const ObjectRef found = asObject(each)->findDescendant(name)) return found;
  }
  return {};
}

ObjectRef Object::childAt(int index) const {
  if (index >= 0 && index < childCount()) return asObject(children_[index]);
  reportMissing("child", fmt::format("{}/[{}]", path(), index));
  return {};
}

std::vector<ObjectRef> Object::children() const {
  std::vector<ObjectRef> all;
  for (Transform* each : children_) all.emplace_back(asObject(each));
  return all;
}

std::vector<ObjectRef> Object::tree() const {
  std::vector<ObjectRef> members;
  collectTree(members);
  return members;
}

void Object::collectTree(std::vector<ObjectRef>& members) const {
  members.emplace_back(const_cast<Object*>(this));
  for (Transform* each : children_) asObject(each)->collectTree(members);
}

Component* Object::add(const ComponentKind& kind) {
  // Owner and kind are set and the component is in the list before onCreate runs, so the callback
  // can use them. Liveness comes last, as it needs created_.
  Component* component = attach(kind.make(), kind);
  component->create();
  component->refreshLiveness();
  return component;
}

Component* Object::attach(std::unique_ptr<Component> component, const ComponentKind& kind) {
  component->owner_ = this;
  component->kind_ = &kind;
  // The vector holds pointers, so the component stays where it is when the vector grows.
  return components_.emplace_back(std::move(component)).get();
}

Ref<Sprite> Object::sprite() const { return get<Sprite>(); }
Ref<Text> Object::text() const { return get<Text>(); }
Ref<Animator> Object::animator() const { return get<Animator>(); }
Ref<AudioSource> Object::audio() const { return get<AudioSource>(); }
Ref<Body> Object::body() const { return get<Body>(); }
Ref<Collider> Object::collider() const { return get<Collider>(); }

void Object::forEachBehaviour(const std::function<void(Behaviour&)>& call) {
  // Those added meanwhile are left out.
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    if (Behaviour* behaviour = components_[i]->asBehaviour()) guarded([&] { call(*behaviour); });
  }
}

bool Object::deliver(std::string_view message, const MessageArgument& argument) {
  bool received = false;
  // The operator |= does not short-circuit, so later behaviours receive the message after one has
  // taken it.
  forEachBehaviour([&](Behaviour& behaviour) { received |= behaviour.receive(message, argument); });
  return received;
}

}  // namespace engine
