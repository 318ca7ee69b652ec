#pragma once

#include <string>

#include "game/common.h"

// The zombies that live on the lab map's pictures. All but the first move only while in view.
namespace game {

// Two zombies that take turns: each one's clip starts the other's when it ends.
class s_episodZombieAnimation1 : public Behaviour {
 public:
  void onStart() override;
  void onDestroy() override;

 private:
  ObjectRef zombie1;
  ObjectRef zombie2;
};

// Plays its own clip `clip_name`.
class s_episodZombieAnimation4 : public Behaviour {
 public:
  std::string clip_name;

  void load(const Fields& fields) override;
  void onEnteredView() override;
  void onLeftView() override;
};

// Floats up and down over its shadow, swinging its hands; its eye rolls every swing.
class s_episodZombieAnimation6 : public Behaviour {
 public:
  void onEnteredView() override;
  void onLeftView() override;

 private:
  void startMotion();
  Routine handAnimation();

  ObjectRef rightHand, leftHand, shadow, eye;
  int rotation_val = 10;
  bool isVisible = false;
};

// Hops on the spot: the head drops, squashes and springs back, the hands flap.
class s_episodZombieAnimation7 : public Behaviour {
 public:
  void onEnteredView() override;
  void onLeftView() override;

 private:
  Routine startHeadAnim();

  ObjectRef leftHand, rightHand, head, shadow;
  bool isVisible = false;
};

}  // namespace game
