#pragma once

#include "game/common.h"

namespace game {

// A hint that explains a loss the first times it happens, over the dimmed level. The next touch or back key
// gives way to the loss panel.
class FailureHint : public Behaviour {
 public:
  void onStart() override;
  void onUpdate() override;

 protected:
  virtual void giveWay() = 0;

 private:
  bool closed_ = false;
};

// A target weapon left the screen without a kill. The weapon is shown inside it.
class scr_LevalFailInst : public FailureHint {
 protected:
  void giveWay() override;
};

// An acid barrel's mouth was blocked. Its arrow points at the barrel.
class scr_BeakerFailInst : public FailureHint {
 public:
  void onStart() override;

 protected:
  void giveWay() override;
};

}  // namespace game
