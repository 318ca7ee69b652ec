#pragma once

#include <string>
#include <type_traits>

namespace game {

// A key of the preference store, with its type and the value that it has while missing.
template <class T>
struct Preference {
  using Constant = std::conditional_t<std::is_same_v<T, std::string>, const char*, T>;

  const char* name;
  Constant fallback{};
  int number = 0;  // stands for the "{}" in the name of a family of keys

  // The member of a family: episod_status[3] is "episod_3_status".
  constexpr Preference operator[](int member) const { return {name, fallback, member}; }

  T get() const;
  T get(const T& ownFallback) const;
  void set(const T& value) const;
  void add(const T& amount) const { set(get() + amount); }
  bool exists() const;
  void erase() const;
  std::string key() const;
};

// Brings the stored values that a launch relies on back to their kinds and ranges, logging each repair.
void repairPreferences();

using IntPreference = Preference<int>;
using FloatPreference = Preference<float>;
using TextPreference = Preference<std::string>;

extern template struct Preference<int>;
extern template struct Preference<float>;
extern template struct Preference<std::string>;

}  // namespace game
