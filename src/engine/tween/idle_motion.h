#pragma once

#include "engine/scene/component.h"

// Motions that a template asks for in one line. They work on top of tweens and of placement by code.
namespace engine {

class Spin : public TickingComponent {
 public:
  float speed = 90;  // degrees a second, anticlockwise

  void load(const Fields& fields) override;
  void advance() override;
};

// Swings smoothly from rest to an extreme and back, and returns to rest when it is disabled.
class Oscillation : public TickingComponent {
 public:
  float time = 1;  // there and back

  void load(const Fields& fields) override;
  void advance() override;
  void onDisable() override;

 private:
  // Each is 0 at rest and 1 at the extreme.
  virtual void swing(float from, float to) = 0;

  float phase_ = 0;
};

class Bob : public Oscillation {
 public:
  Vec2 by{0, 0.1f};  // in the parent's space

  void load(const Fields& fields) override;

 private:
  void swing(float from, float to) override;
};

class Pulse : public Oscillation {
 public:
  Vec2 by{0.1f};  // as a share of its scale

  void load(const Fields& fields) override;
  void advance() override;

 private:
  void swing(float from, float to) override;
};

// Dims every drawable of the object and its descendants.
class Blink : public Oscillation {
 public:
  float low = 0;  // as a share of their alpha

  void load(const Fields& fields) override;

 private:
  void swing(float from, float to) override;
};

// Destroys its object once it has been live this long.
class Lifetime : public TickingComponent {
 public:
  float seconds = 1;

  void load(const Fields& fields) override;
  void advance() override;

 private:
  int ticksLived_ = 0;
};

}  // namespace engine
