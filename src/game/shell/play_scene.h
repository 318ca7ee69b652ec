#pragma once

#include "game/common.h"

namespace game {

// Starts the app hub and the screen fitting once the play scene is there. `MainScreen` is the path of the
// lab map.
class s_scene2 : public Behaviour {
 public:
  static inline Event<> callinitPixelmanager;

  void load(const Fields& fields) override { fields.read("MainScreen", mainScreenPath_); }
  void onStart() override;

 private:
  std::string mainScreenPath_ = "menu/main_screen";
};

}  // namespace game
