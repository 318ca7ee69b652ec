#pragma once

#include <typeinfo>

#include "game/common.h"

namespace game {

// Without its namespaces.
std::string classNameOf(const std::type_info& type);

// The base of a behaviour T that exists once, on an object named after it.
template <class T>
class Singleton : public Behaviour {
 public:
  // Makes one if there is none.
  static Ref<T> Instance() {
    if (!instance) instance = findFirst<T>();
    if (!instance) instance = createObject(classNameOf(typeid(T)))->template add<T>();
    return instance;
  }

  void onCreate() override {
    owner().setName(classNameOf(typeid(T)));
    if (!instance) instance = static_cast<T*>(this);
    if (instance.pointer() != this) destroy(object());
  }

 private:
  static inline Ref<T> instance;
};

}  // namespace game
