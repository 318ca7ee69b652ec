/*
 * Pays completed goals and plays their announcements in answer to messages. s_goal_prefab reads
 * its slot from the static goal_completed, which must be set before "updateData" is sent.
 * s_notintroducedGoal gets a goal id with its message, or carries a social text through a timed
 * animation, and then removes itself. Both pay through payGoal().
 */
#include "game/energy_goals/goal_banner.h"

#include <utility>

#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/social/social_data.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"

namespace game {

ObjectRef goalBanner() { return sceneObject("otherScreen/goal_achieved"); }

s_goal_prefab::s_goal_prefab() {
  listen("updateData", &s_goal_prefab::updateData);
  listen("playAudio", &s_goal_prefab::playAudio);
}

void s_goal_prefab::updateData() {
  const bool overResults =
      scr_MC_Play::level_complete_called >= scr_MC_Play::kPanelRequested || find("level_failed(Clone)");
  owner().animator()->play(overResults ? "announce-low" : "announce");
  playOwnSound(object());
  // Turns the slot into an id; at() throws if goal_completed lies outside the active list.
  payGoal(s_mainCamera::mlist_notCompletedGoals.at(goal_completed).id);
}

Routine s_goal_prefab::playAudio() {
  co_await seconds(1);
  playOwnSound(object());
}

s_notintroducedGoal::s_notintroducedGoal() {
  listen("updateGoalData", &s_notintroducedGoal::updateGoalData);
  listen("showFBPost", &s_notintroducedGoal::showFBPost);
}

void s_notintroducedGoal::updateGoalData(int goalId) {
  // A running chain counts on the slots staying as they are, and refills them at its end.
  if (payGoal(goalId) && !menuHub()->isShowingGoals()) refillGoals();
  leave();
}

void s_notintroducedGoal::showFBPost() {
  owner().setLocalZ(-8.7f);
  child("black_box")->setActive(false);
  child("text_box")->setActive(false);
  child("goal_text")->setLocalPosition({0, 3.3f, child("text_box")->localPosition().z});
  // Taking the text empties FB_DisplayMsg, so the same notice is not shown twice.
  setText(child("goal_text"), std::exchange(h_FBLoadData::FB_DisplayMsg, ""));
  start(startAnimation(1.3f));
}

Routine s_notintroducedGoal::startAnimation(float height) {
  const ObjectRef star = child("star");
  star->setActive(true);
  star->sprite()->color = kWhite;
  star->setLocalPosition({4.4f, 4.9f, star->localPosition().z});
  star->setLocalScale(Vec3(1));
  co_await seconds(1.5);

  moveTo(object(), {.y = height}, {.time = 1, .ease = Ease::OutBounce});
  co_await seconds(1);

  rotateBy(star, 360, {.ease = Ease::Linear, .loop = Loop::Repeat});
  moveTo(star, {.y = 4}, {.time = 0.5f});
  moveTo(star, {.x = -4.25f}, {.time = 0.7f, .delay = 0.5f});
  scaleTo(star, {.x = 3, .y = 3}, {.time = 0.3f, .delay = 1.2f});
  // Outlasts the star's last timed tween, which ends at 1.2 + 0.3 = 1.5 seconds. The spin repeats
  // until stopTweens() ends it.
  co_await seconds(1.8);

  stopTweens(star);
  star->sprite()->setAlpha(0);
  co_await seconds(0.5);

  moveTo(object(), {.y = 3.5f}, {.time = 0.5f});
  co_await seconds(0.3);
  // Cuts the 0.5 second slide at 0.3 seconds: the object can outlive this behaviour and would
  // otherwise go on moving.
  stopTweens(object());
  leave();
}

void s_notintroducedGoal::leave() {
  destroy(Ref<Component>(this));
  const bool chainNeedsIt = object() == goalBanner() && menuHub()->isShowingGoals();
  if (!chainNeedsIt) owner().setActive(false);
}

}  // namespace game
