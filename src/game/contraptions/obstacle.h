#pragma once

#include "game/common.h"
#include "game/energy_goals/goals.h"

// Obstacles are the level objects that score without being targets.
namespace game {

namespace tags {
inline constexpr std::string_view kPlatform = "PlatForm";  // takes the lab's colour
inline constexpr std::string_view kChain = "Obj_Chain";    // may leave the view and come back
}  // namespace tags

// How hard a contact is, for every rule that asks. It is not a speed: a 45-degree fall to the right has none.
inline float impactOf(const Contact& contact) {
  return std::abs(contact.relativeVelocity.x + contact.relativeVelocity.y);
}

// The points that an object pays for being touched, once in its life.
class TouchReward {
 public:
  static constexpr int kPoints = 25;

  // Returns whether this was the time it paid.
  bool claim();
  // The same, counting that one time for a goal.
  void claim(GoalKey goal);

 private:
  bool paid_ = false;
};

// Counts itself into the level's reference score when it starts. Each kind decides which touch claims its
// reward.
class Obstacle : public Behaviour {
 public:
  void onStart() override;

 protected:
  // For the kinds that can be knocked out of view. Chains stay.
  void leavePlay();

  TouchReward reward_;
};

}  // namespace game
