#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

// The argument of a message: nothing, or one value. Any text travels as a std::string, and an enumerator as
// its number, since receivers take the number.
class MessageArgument {
 public:
  MessageArgument() = default;
  MessageArgument(const char* text) : value_(std::string(text)) {}
  MessageArgument(std::string_view text) : value_(std::string(text)) {}
  template <class T>
  MessageArgument(T value) {
    if constexpr (std::is_enum_v<T>) {
      value_ = static_cast<int>(value);
    } else {
      value_ = std::move(value);
    }
  }

  // A whole number also serves where a bool or a float is wanted.
  template <class T>
  T as(std::string_view message) const {
    if (const T* value = std::any_cast<T>(&value_)) return *value;
    if constexpr (std::is_arithmetic_v<T>) {
      if (const int* number = std::any_cast<int>(&value_)) return static_cast<T>(*number);
    }
    throw Error("the message \"{}\" lacks the kind of argument that its receiver takes", message);
  }

 private:
  std::any value_;
};

// Calls, at once, every behaviour of `target` that listens for `message`. No receiver, or no target, is
// tolerated but reported to the test tools.
void send(ObjectRef target, std::string_view message, const MessageArgument& argument = {});
// The same, where it is normal that nobody is there.
void sendOptional(ObjectRef target, std::string_view message, const MessageArgument& argument = {});

}  // namespace engine
