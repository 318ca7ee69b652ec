/*
 * Turns typed keys into calls on the device's preference store. Each access builds the full key,
 * and the overloads of read and write pick the store call that matches the type.
 */
#include "game/shell/preference.h"

#include <fmt/core.h>

#include "platform/device.h"

namespace game {

namespace {

platform::Preferences& store() { return platform::device().preferences(); }

int read(const std::string& key, int fallback) { return store().getInt(key, fallback); }
float read(const std::string& key, float fallback) { return store().getFloat(key, fallback); }
std::string read(const std::string& key, const std::string& fallback) {
  return store().getText(key, fallback);
}

void write(const std::string& key, int value) { store().setInt(key, value); }
void write(const std::string& key, float value) { store().setFloat(key, value); }
void write(const std::string& key, const std::string& value) { store().setText(key, value); }

}  // namespace

template <class T>
T Preference<T>::get() const {
  // The fallback of a text key is a pointer that may be null, and a std::string must not be built
  // from null; such a key reads as empty text.
  return get(fallback ? T(fallback) : T());
}

template <class T>
T Preference<T>::get(const T& ownFallback) const {
  return read(key(), ownFallback);
}

template <class T>
void Preference<T>::set(const T& value) const {
  write(key(), value);
}

template <class T>
bool Preference<T>::exists() const {
  return store().has(key());
}

template <class T>
void Preference<T>::erase() const {
  store().erase(key());
}

template <class T>
std::string Preference<T>::key() const {
  // A name without "{}" ignores the number, so plain keys and families share this path.
  return fmt::format(fmt::runtime(name), number);
}

// The member bodies live only in this file, so another type needs its own read, write and
// instantiation here.
template struct Preference<int>;
template struct Preference<float>;
template struct Preference<std::string>;

}  // namespace game
