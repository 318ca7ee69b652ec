#pragma once

#include "engine/scene/world.h"
#include "platform/device.h"

namespace platform {

// One run of the game on a device, from launch to quit. The window and the test tools both drive it.
// Destroying it without quit() is like being killed: nothing more is saved.
class Session {
 public:
  // The game is paused behind an ad too, but the ad itself needs ticks, input and drawing.
  enum class State { Running, Paused, BehindAd, Over };

  Session(Device& device, const engine::WorldSettings& settings) : device_(device), world_(settings) {}

  State state() const { return state_; }
  engine::World& world() { return world_; }

  // Each saves what changed in the preferences, and does nothing in a state where it makes no sense.
  void tick();  // also quits, if the game asks to
  void pause();
  void resume();
  void quit();

 private:
  void suspend(State state);
  void carryOn();

  Device& device_;
  engine::World world_;
  State state_ = State::Running;
};

}  // namespace platform
