/*
 * Moves the zombies on the lab map. One pair alternates through completion events from start to
 * destruction, while the others run between entering and leaving the view. The two built from
 * tweens and a named routine reset position and scale on entry, so an interrupted motion does not
 * carry over, and clear isVisible on leaving to end their loops.
 */
#include "game/menus/lab_zombies.h"

namespace game {
namespace {

constexpr float kSwingTime = 1.5f;

TweenOptions swing(std::string name) {
  return {.time = kSwingTime, .ease = Ease::Linear, .loop = Loop::PingPong, .name = std::move(name)};
}

}  // namespace

void s_episodZombieAnimation1::onStart() {
  zombie1 = child("zombie_1");
  zombie2 = child("zombie_2_body/zombie_2");
  // Each end starts the other clip, so the pair runs on without an update. Both subscriptions
  // stand before the first play, and onDestroy must remove them because they hold this.
  zombie1->animator()->completed.subscribe(this, [this] { zombie2->animator()->play(0); });
  zombie2->animator()->completed.subscribe(this, [this] { zombie1->animator()->play(0); });
  zombie1->animator()->play(0);
}

void s_episodZombieAnimation1::onDestroy() {
  for (const ObjectRef& zombie : {zombie1, zombie2}) {
    if (zombie) zombie->animator()->completed.unsubscribe(this);
  }
}

void s_episodZombieAnimation4::load(const Fields& fields) { clip_name = fields.get("clip_name", clip_name); }

void s_episodZombieAnimation4::onEnteredView() { owner().animator()->play(clip_name); }

void s_episodZombieAnimation4::onLeftView() { owner().animator()->stop(); }

void s_episodZombieAnimation6::onEnteredView() {
  isVisible = true;
  // The float is a relative move of -0.6, so it needs this fixed start: from 2.2 it swings to 1.6
  // and back. Starting from an interrupted 1.9 it would swing down to 1.3.
  owner().setLocalPosition({5, 2.2f, -1.6f});
  shadow = owner().parent()->child("zombie_6-shadow");
  shadow->setLocalScale({0.5f, 1, 1});
  shadow->setLocalPosition({5, -0.16f, -1.3f});
  rightHand = child("zombie_6-righthand");
  leftHand = child("zombie_6-lefthand");
  eye = child("zombie_6_eye");
  startMotion();
}

void s_episodZombieAnimation6::startMotion() {
  if (!isVisible) return;
  rotation_val = 10;
  moveBy(object(), {0, -0.6f, 0}, swing("main_anim"));
  scaleTo(shadow, {.x = 1}, swing("shadow_anim"));
  // Stopping first keeps a second entry from running two hand routines at once.
  stop("handAnimation");
  start(handAnimation(), "handAnimation");
}

Routine s_episodZombieAnimation6::handAnimation() {
  while (isVisible) {
    rotateTo(rightHand, {.z = static_cast<float>(-rotation_val)},
             {.time = kSwingTime, .ease = Ease::Linear, .local = true, .name = "righthand_anim"});
    rotateTo(leftHand, {.z = static_cast<float>(rotation_val)},
             {.time = kSwingTime, .ease = Ease::Linear, .local = true, .name = "lefthand_anim"});
    // The hands swing against each other: right to -10 and left to 10, then the reverse 1.5
    // seconds later.
    rotation_val = -rotation_val;
    co_await seconds(kSwingTime);
    eye->animator()->play(0);
  }
}

void s_episodZombieAnimation6::onLeftView() {
  isVisible = false;
  stopTweens(object());
  stopTweens(shadow);
  if (eye) eye->animator()->stop();
  stop("handAnimation");
}

void s_episodZombieAnimation7::onEnteredView() {
  isVisible = true;
  leftHand = child("zombie_7_lefthand");
  rightHand = child("zombie_7_righthand");
  head = child("zombie_7_head");
  shadow = child("zombie_7_shadow");
  head->setLocalPosition({-0.87f, 0, -1});
  head->setLocalScale({1, 1, 1});
  shadow->setLocalPosition({-0.87f, -0.97f, -0.1f});
  shadow->setLocalScale({1, 1, 1});
  stop("startHeadAnim");
  start(startHeadAnim(), "startHeadAnim");
}

Routine s_episodZombieAnimation7::startHeadAnim() {
  // One hop takes 0.4 seconds, the sum of the three waits. The head's drop is given 0.25 seconds
  // but its rise starts after 0.2, so the moves overlap instead of waiting for each other.
  while (isVisible) {
    rotateTo(leftHand, {.z = -4}, {.time = 0.12f, .ease = Ease::Linear, .local = true});
    rotateTo(rightHand, {.z = 6}, {.time = 0.12f, .local = true});
    moveTo(head, {.y = -0.6f}, {.time = 0.25f, .local = true});
    scaleTo(shadow, {.x = 1.4f}, {.time = 0.25f});
    co_await seconds(0.1);
    rotateTo(rightHand, {.z = -6}, {.time = 0.05f, .ease = Ease::InExpo, .local = true});
    rotateTo(leftHand, {.z = 4}, {.time = 0.4f, .ease = Ease::Linear, .local = true});
    scaleTo(head, {.x = 1.15f, .y = 0.7f}, {.time = 0.1f});
    co_await seconds(0.1);
    scaleTo(head, {.x = 1, .y = 1}, {.time = 0.1f, .ease = Ease::InExpo});
    moveTo(head, {.y = 0.1f}, {.time = 0.3f, .local = true});
    scaleTo(shadow, {.x = 0.8f}, {.time = 0.3f});
    co_await seconds(0.2);
  }
}

void s_episodZombieAnimation7::onLeftView() {
  isVisible = false;
  stop("startHeadAnim");
  for (const ObjectRef& part : {leftHand, rightHand, head}) stopTweens(part);
}

REGISTER_COMPONENT(s_episodZombieAnimation1);
REGISTER_COMPONENT(s_episodZombieAnimation4);
REGISTER_COMPONENT(s_episodZombieAnimation6);
REGISTER_COMPONENT(s_episodZombieAnimation7);

}  // namespace game
