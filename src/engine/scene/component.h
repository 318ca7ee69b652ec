#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/resources/fields.h"

namespace engine {

class Behaviour;
class Component;

// How to make and copy one class of component.
struct ComponentKind {
  std::unique_ptr<Component> (*make)();
  std::unique_ptr<Component> (*copy)(const Component&);
  bool watchesView;
};

// A part of an object. Its callbacks come in this order: load (from a template only), onCreate,
// then onEnable and onDisable whenever it begins and ceases to be live, and onDestroy.
class Component : public Entity {
 public:
  ~Component() override = default;

  ObjectRef object() const;
  Object& owner() const { return *owner_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an active object.
  bool live() const { return live_; }
  // Destroyed, though still present until the tick ends.
  bool doomed() const { return doomed_; }

  // Reads the attributes of its template element.
  virtual void load(const Fields&) {}
  // The object and all that was made with it exist by now.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 protected:
  Component() = default;
  Component(const Component& other) : Entity(other), enabled_(other.enabled_) {}

  const ComponentKind& kind() const { return *kind_; }

 private:
  friend class Object;
  friend class World;
  friend class ObjectBuilder;

  virtual Behaviour* asBehaviour() { return nullptr; }
  // The engine's own bookkeeping, ahead of onEnable and onDisable.
  virtual void setLive(bool) {}
  void create();
  void refreshLiveness();

  Object* owner_ = nullptr;
  const ComponentKind* kind_ = nullptr;
  const Fields* source_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool doomed_ = false;
};

// Engine components are copied as they are. A behaviour has no copy: it starts afresh from its template.
template <class T>
const ComponentKind& kindOf() {
  using ViewCallback = void (Behaviour::*)();
  constexpr bool ignoresView = !std::is_base_of_v<Behaviour, T> || requires {
    { &T::onEnteredView } -> std::same_as<ViewCallback>;
    { &T::onLeftView } -> std::same_as<ViewCallback>;
  };
  static constexpr ComponentKind kind{
      []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      []([[maybe_unused]] const Component& original) -> std::unique_ptr<Component> {
        if constexpr (std::is_copy_constructible_v<T>) {
          return std::make_unique<T>(static_cast<const T&>(original));
        } else {
          return nullptr;
        }
      },
      !ignoresView};
  return kind;
}

bool registerComponent(std::string_view element, const ComponentKind& kind);
const ComponentKind* findComponentKind(std::string_view element);

// Lets templates name a class as an element. Write it once, in the class's source file.
#define REGISTER_COMPONENT(Class) REGISTER_COMPONENT_AS(Class, Class)
#define REGISTER_COMPONENT_AS(Class, Element)               \
  [[maybe_unused]] static const bool kRegistered##Element = \
      ::engine::registerComponent(#Element, ::engine::kindOf<Class>())

// Takes effect at the end of the tick. Asking twice, or for nothing, does no harm.
void destroy(Ref<Component> component);

// A component that moves on by itself, after the routines and tweens of every tick in which it is live.
class TickingComponent : public Component {
 public:
  virtual void advance() = 0;

 private:
  void setLive(bool live) override;
};

}  // namespace engine
