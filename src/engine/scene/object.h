#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Animator;
class AudioSource;
class Body;
class Collider;
class MessageArgument;
class Sprite;
class Text;

inline constexpr std::string_view kUntagged = "Untagged";

// A named thing in the scene, made of components. The world owns it; hold it by an ObjectRef.
class Object final : public Entity, public Transform {
 public:
  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  int layer() const { return layer_; }
  void setName(std::string name) { name_ = std::move(name); }
  void setTag(std::string_view tag) { tag_ = tag; }
  void setLayer(int layer) { layer_ = layer; }
  std::string path() const;  // "root/child/this"

  // Switched on, and so is every ancestor.
  bool active() const { return active_; }
  bool activeSelf() const { return activeSelf_; }
  void setActive(bool active);
  void setActiveWithDescendants(bool active);
  // Destroyed, though still present until the tick ends.
  bool doomed() const { return doomed_; }
  // Keeps a root object when the scenes are replaced.
  void surviveSceneChanges() { survives_ = true; }

  ObjectRef parent() const { return static_cast<Object*>(parent_); }
  ObjectRef root() const;
  // Makes it the last child of `parent`, or a root, without moving it in the world.
  void setParent(ObjectRef parent);
  // The same, but keeping its local position, rotation and scale.
  void setParentKeepingLocal(ObjectRef parent);
  bool isWithin(const Object& ancestor) const;  // true of itself too

  // These see inactive objects too, and ".." in a path is the parent. `child` reports a miss to the test
  // tools; `findChild` expects one.
  ObjectRef child(std::string_view path) const;
  ObjectRef findChild(std::string_view path) const;
  ObjectRef findDescendant(std::string_view name) const;
  ObjectRef childAt(int index) const;
  int childCount() const { return static_cast<int>(children_.size()); }
  std::vector<ObjectRef> children() const;
  std::vector<ObjectRef> tree() const;  // itself and all descendants, depth first

  // Adds a component. Its onCreate and onEnable run before this returns.
  template <class T>
  Ref<T> add() {
    return static_cast<T*>(add(kindOf<T>()));
  }
  // The first component of that class; an empty Ref if there is none.
  template <class T>
  Ref<T> get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> getAll() const {
    std::vector<Ref<T>> matches;
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
    }
    return matches;
  }
  // The same over tree().
  template <class T>
  std::vector<Ref<T>> getAllInTree() const {
    std::vector<Ref<T>> matches;
    for (const ObjectRef& member : tree()) {
      for (const Ref<T>& match : member->getAll<T>()) matches.push_back(match);
    }
    return matches;
  }
  template <class T>
  Ref<T> getInTree() const {
    const auto matches = getAllInTree<T>();
    return matches.empty() ? Ref<T>() : matches.front();
  }

  Ref<Sprite> sprite() const;
  Ref<Text> text() const;
  Ref<Animator> animator() const;
  Ref<AudioSource> audio() const;
  Ref<Body> body() const;
  Ref<Collider> collider() const;

  // Calls each behaviour, logging a failure and going on with the next.
  void forEachBehaviour(const std::function<void(Behaviour&)>& call);
  // Whether anyone listened. Game code uses send().
  bool deliver(std::string_view message, const MessageArgument& argument);

 private:
  friend class World;
  friend class ObjectBuilder;

  explicit Object(std::string name) : name_(std::move(name)) {}
  ~Object() override = default;

  Component* add(const ComponentKind& kind);
  Component* attach(std::unique_ptr<Component> component, const ComponentKind& kind);
  void reparent(ObjectRef parent, bool keepWorld);
  void switchTree(bool active);
  // Brings `active_` up to date through the tree, and then the components.
  void refreshActivity();
  void collectActivityChanges(std::vector<Object*>& changed);
  void collectTree(std::vector<ObjectRef>& members) const;

  std::string name_;
  std::string tag_{kUntagged};
  int layer_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool active_ = false;
  bool doomed_ = false;
  bool survives_ = false;
};

// Takes effect at the end of the tick, for all that is under it by then. Asking twice, or for nothing, does
// no harm.
void destroy(ObjectRef object);

}  // namespace engine
