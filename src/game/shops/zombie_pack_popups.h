#pragma once

#include "game/ui/popup.h"

// The popups that bring zombie packs to a level.
namespace game {

// After a level lost for want of zombies: the way into the zombie shop, or back to the loss panel.
class s_getmoreZombies : public Popup {
 public:
  s_getmoreZombies();
  void onEnable() override;

 protected:
  void rearm() override {}  // one answer ends it

 private:
  Routine getZombies();
  void leave();

  ObjectRef blackImage;  // the dimming sheet it stands in front of
};

// The free refill belongs to the level whose cannon ran dry: it goes, unanswered, when that level is decided
// or left, so that it never stands over a result panel or another level.
class FreeRefillPopup : public Popup {
 public:
  void onEnable() override;
  void onUpdate() override;

 private:
  bool levelHasGone() const;

  ObjectRef cannon_;
};

// The one free refill of five packs, the first time that the zombies run out.
class s_zombieReloaded : public FreeRefillPopup {
 public:
  s_zombieReloaded();
  void onEnable() override;

 protected:
  void rearm() override {}

 private:
  Routine reload();
  Routine close();
};

// Its sequel: the five packs go into use, and the lesson points at the pack button.
class s_zombieFilled : public FreeRefillPopup {
 public:
  s_zombieFilled();

 protected:
  void rearm() override {}

 private:
  Routine confirm();
};

}  // namespace game
