#pragma once

#include <functional>
#include <list>
#include <string>

#include "game/common.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"
#include "game/ui/presenter.h"

namespace game {

// How a button answers a tap before it acts.
struct Press {
  float wait = 0.5f;  // seconds until the action; 0 acts at once
  bool lock = true;   // takes allow_click, which the action or "setBool" gives back
  bool punch = true;
  bool sound = true;  // the popup's own audio source
};

// The back key has no button to squash or click.
inline constexpr Press kQuietPress{.punch = false, .sound = false};
inline constexpr Press kQuietAtOnce{.wait = 0, .punch = false, .sound = false};

// A screen or popup with buttons. A subclass lists them in its constructor:
//
//   onButton("btn_yes", &s_question::accept);
//   onButton("btn_no", &s_question::closeOverMenu);
//   onBackKey(&s_question::closeOverMenu);
//
// An action is a method or a lambda. It may take the tapped object, and may be a routine.
class Popup : public Behaviour {
 public:
  // Whether it takes taps and the back key. "setBool" arms it, and "setBoolFalse" disarms it.
  bool allow_click = true;

  Popup();
  void onUpdate() override;

 protected:
  template <class Action>
  void onButton(std::string name, Action action, Press press = {}) {
    buttons_.push_back({std::move(name), false, press, asHandler(action)});
  }
  // For every button with `part` in its name. The first rule listed that matches a name is taken.
  template <class Action>
  void onButtonsContaining(std::string part, Action action, Press press = {}) {
    buttons_.push_back({std::move(part), true, press, asHandler(action)});
  }
  template <class Action>
  void onBackKey(Action action, Press press = kQuietPress) {
    backKey_ = {"", false, press, asHandler(action)};
  }

  virtual bool takesInput() const { return allow_click; }
  virtual bool takesBackKey() const;
  virtual void rearm() { allow_click = true; }
  virtual void disarm() { allow_click = false; }

  // The ordinary way out in the menus: slides out, and gives the menu its taps back.
  Routine closeOverMenu();

  TouchPhase tapPhase = TouchPhase::Ended;
  float rayLength = kEndlessRay;
  // Many popups have a "btn_ok", so by default only the buttons under this object count.
  bool ownButtonsOnly = true;

 private:
  using Handler = std::function<void(ObjectRef)>;

  struct Button {
    std::string name;
    bool partial = false;
    Press press;
    Handler handler;
  };

  template <class Self, class Result, class... Tapped>
  Handler asHandler(Result (Self::*method)(Tapped...)) {
    return asHandler(
        [this, method](Tapped... tapped) { return (static_cast<Self*>(this)->*method)(tapped...); });
  }

  // The lambda stays in buttons_, so it outlives a routine that it starts.
  template <class Lambda>
  Handler asHandler(Lambda lambda) {
    return [this, lambda]([[maybe_unused]] ObjectRef tapped) {
      const auto call = [&] {
        if constexpr (std::is_invocable_v<Lambda>) {
          return lambda();
        } else {
          return lambda(tapped);
        }
      };
      if constexpr (std::is_same_v<decltype(call()), Routine>) {
        start(call());
      } else {
        call();
      }
    };
  }

  Routine answer(const Button* button, ObjectRef tapped);

  std::list<Button> buttons_;
  Button backKey_;
};

}  // namespace game
