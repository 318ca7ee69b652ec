#pragma once

#include "game/common.h"

// The parts of the acid barrel around its kill trigger.
namespace game {

// Opens the kill trigger for two seconds when a zombie reaches the barrel.
class scr_BarrelSetting : public Behaviour {
 public:
  void onStart() override;
  void onTriggerEnter(const Contact& contact) override;

 private:
  Routine doSetting();

  ObjectRef goMainBarrel;
  int allow = 1;  // while it may open the trigger
};

// Puffs acid fog at a zombie that comes near.
class scr_acid_collider : public Behaviour {
 public:
  void onTriggerEnter(const Contact& contact) override;
  void onDestroy() override { goParticles = {}; }

 private:
  Routine puff();

  ObjectRef goParticles;
  int allow = 1;
};

// What the two watchers of the mouth share: anything but a zombie that rests in the mouth for two seconds
// costs the level.
class MouthWatcher : public Behaviour {
 public:
  // Bodies that have come to rest report no stay, so an entry starts the timing too.
  void onTriggerEnter(const Contact& contact) override { onTriggerStay(contact); }
  void onTriggerStay(const Contact& contact) override;
  void onTriggerExit(const Contact&) override { check = 0; }

 protected:
  // Whether it may block the mouth at all.
  virtual bool blocks(const Object& other) const = 0;
  // The two seconds are up, and it is still there.
  virtual void blocked(ObjectRef blocker) = 0;
  virtual void beginTiming() {}
  virtual void endTiming() {}

 private:
  Routine time(ObjectRef blocker);

  int check = 0;  // 1 while something is being timed; any exit clears it
};

// Before the first kill: a crate or a prop that fills the mouth. The first few times the hint explains it.
class scr_barrel_top_collider : public MouthWatcher {
 public:
  void onDestroy() override { endTiming(); }

 private:
  bool blocks(const Object& other) const override;
  void blocked(ObjectRef blocker) override;
  void beginTiming() override;
  void endTiming() override;
  void stageHint(ObjectRef blocker);

  bool pausedPlay_ = false;  // so that it resumes only what it paused
};

// After the first kill: an armed weapon that has fallen into the barrel can never kill.
class scr_barrel_top_after : public MouthWatcher {
 private:
  bool blocks(const Object& other) const override;
  void blocked(ObjectRef blocker) override;
};

}  // namespace game
