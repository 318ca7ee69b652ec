#pragma once

#include "game/ui/popup.h"

namespace game {

// Two notes for a player who struggles, on one template of an icon, a title, a message and OK.
class StruggleNote : public Popup {
 public:
  struct Content {
    std::string_view icon;
    std::string_view textBed;
    std::string_view title;
    std::string_view message;
    std::string_view pulsing;  // looked for in the whole scene
    float pulseScale;
    float pulseTime;
  };

  void onStart() override;

 protected:
  StruggleNote();
  virtual const Content& content() const = 0;
};

// "We Love Your Effort": a full energy bar for nothing, and on to the power screen.
class k_EffortPopUpScreenScript : public StruggleNote {
 public:
  k_EffortPopUpScreenScript();

 private:
  const Content& content() const override;
  Routine OnOk();
};

// "Extra Chance": a fresh supply of zombies in the running level, and play goes on.
class k_ExtraChancePopUpScreenScript : public StruggleNote {
 public:
  static constexpr int kFreshSupply = 10;

  k_ExtraChancePopUpScreenScript();
  void onStart() override;

 private:
  const Content& content() const override;
  Routine onOkClik();
};

}  // namespace game
