#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace engine {

// Lets the player type into the object's Text. A tap on the object's collider gives it the focus; enter, a
// tap elsewhere, or disabling it ends the edit.
class TextField : public Behaviour {
 public:
  std::string placeholder;  // shown dimmed while it is empty
  int maxLength = 200;      // in characters
  bool multiline = false;   // enter starts a new line instead

  Event<const std::string&> changed;
  Event<const std::string&> editEnded;

  const std::string& value() const { return value_; }
  void set(std::string value);

  bool focused() const { return focused_; }
  void focus();
  void endEdit();

  void load(const Fields& fields) override;
  void onStart() override { refresh(); }
  void onUpdate() override;
  void onDisable() override { endEdit(); }

 private:
  void takeTyping();
  void refresh();

  std::string value_;
  bool focused_ = false;
  int ticksIdle_ = 0;
  bool dimmed_ = false;
};

}  // namespace engine
