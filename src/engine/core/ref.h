#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

class Entity;

// A place in the table of living entities, and which of its occupants is meant.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;

  Entity* resolve() const;  // null once the entity is gone
  bool operator==(const Handle&) const = default;
};

// Something a Ref can point at: an object or a component.
class Entity {
 public:
  Handle handle() const { return handle_; }
  // Rises with every entity made, so it gives the order of creation.
  uint64_t serial() const { return serial_; }

 protected:
  Entity();
  Entity(const Entity&) : Entity() {}
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

 private:
  Handle handle_;
  uint64_t serial_;
};

[[noreturn]] void raiseDeadRef(const std::type_info& type);

// A weak reference. It tests false when empty or when its target is gone; using it then raises an Error.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? target->handle() : Handle{}) {}
  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : handle_(other.handle()) {}

  T* pointer() const { return static_cast<T*>(handle_.resolve()); }
  Handle handle() const { return handle_; }
  explicit operator bool() const { return handle_.resolve() != nullptr; }
  T& operator*() const {
    T* target = pointer();
    if (!target) raiseDeadRef(typeid(T));
    return *target;
  }
  T* operator->() const { return &**this; }
  // Two refs are equal when they were made for the same entity, gone or not; against null, when empty or
  // gone.
  bool operator==(const Ref& other) const { return handle_ == other.handle_; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  Handle handle_;
};

class Object;
using ObjectRef = Ref<Object>;

}  // namespace engine
