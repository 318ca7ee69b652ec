#pragma once

#include "game/common.h"

namespace game {

// "goal_achieved", which is active only while a chain of banners runs.
ObjectRef goalBanner();

// On the banner while a chain runs. "updateData" completes the goal in a slot.
class s_goal_prefab : public Behaviour {
 public:
  static inline int goal_completed = 0;  // that slot

  s_goal_prefab();

 private:
  void updateData();
  Routine playAudio();
};

// Lives for one message, and then hides its object. "updateGoalData" completes a goal by its id, without a
// banner; "showFBPost" shows the social notice.
class s_notintroducedGoal : public Behaviour {
 public:
  s_notintroducedGoal();

 private:
  void updateGoalData(int goalId);
  void showFBPost();
  Routine startAnimation(float height);
  void leave();
};

}  // namespace game
