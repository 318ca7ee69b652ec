/*
 * Moves the tutorials on after a weapon's first kill or its removal, choosing the step by the
 * weapon's name and the current level. Levels 1 and 2 guide the player to the next target with the
 * hand and the cannon; the other levels listed only lose their aiming guide. Another shot is shown
 * only while targets remain, so the weapon must be disarmed, and the count lowered, before
 * advanceSpikeLesson is called.
 */
#include "game/contraptions/weapon_lessons.h"

#include <algorithm>

#include "game/contraptions/spike.h"
#include "game/play/level_controller.h"
#include "game/shell/labs.h"

namespace game {
namespace {

constexpr std::string_view kHand = "p_zombie_inst_hand(Clone)";
constexpr std::string_view kCannon = "p_Cannon(Clone)";
constexpr Color kCompleteGreen{0.04f, 0.8f, 0.13f, 1};
constexpr Vec3 kHandOnTheRight{4.8f, 1.6f, -3};

bool targetsLeft() { return scr_MC_Play::targetsRemain(); }

void markComplete(ObjectRef label) {
  if (!label) return;
  label->text()->set("Target\nComplete");
  label->text()->color = kCompleteGreen;
}

// Level 1 labels its two targets, and after the spike shows the shot at the box.
void advanceFirstLesson(const Behaviour& weapon) {
  if (weapon.name() == kSpikedBoxName) markComplete(find("p_Tutorial_Arrow_1(Clone)/txt_Target2"));
  if (weapon.name() != kSpikeName) return;
  markComplete(find("p_Tutorial_Arrow_1(Clone)/txt_Target1"));
  // With the box already hit there is no second shot to show, and the hand and the cannon stay
  // where they are.
  if (!targetsLeft()) return;
  moveTo(find(kHand), {4.3f, -1.7f, -3}, {.time = 2});
  moveTo(find("main/gameplay_top/p_aim"), {4.3f, -0.7f, -3}, {.time = 2});
  rotateTo(find(kCannon), {.z = 25}, {.time = 2});
}

// Sweeps the hand toward the target that is left, over and over.
Routine doContineousHandAnimation(bool towardBox) {
  const ObjectRef hand = find(kHand);
  co_await seconds(1);
  while (hand && targetsLeft()) {
    if (towardBox) {
      moveTo(hand, {-4, 1.3f, -3}, {.time = 2, .ease = Ease::Linear, .delay = 1});
      // One second of delay and two of movement leave the hand at the box for two of these five
      // seconds. The other branch has no delay, so its four seconds give the same rest.
      co_await seconds(5);
      // The hand can be destroyed during the wait, so it is tested again before use; the loop's
      // own test then ends the routine.
      if (hand) hand->setPosition(kHandOnTheRight);
    } else {
      hand->setPosition({-4, 2, -3});
      moveTo(hand, axes(kHandOnTheRight), linear(2));
      co_await seconds(4);
    }
  }
}

// Level 2 has the spike on the right and the box on the left, to be hit in either order.
void advanceSecondLesson(Behaviour& weapon) {
  if (!targetsLeft()) return;
  // The weapon that has just killed tells which one is left: after the spike the cannon turns to
  // 115 for the box, after the box to 60 for the spike.
  const bool boxRemains = weapon.name() == kSpikeName;
  if (boxRemains || weapon.name() == kSpikedBoxName) {
    weapon.start(doContineousHandAnimation(boxRemains));
    rotateTo(find(kCannon), {.z = boxRemains ? 115 : 60}, {.time = 2, .delay = 3.5f});
  }
  moveTo(find("p_Tutorial_Arrow_2(Clone)/txtInst"), {.x = 4}, {.time = 1, .delay = 0.5f});
}

bool isOnLevel(const Behaviour& weapon, std::string_view name, std::initializer_list<int> levels) {
  return weapon.name() == name && std::ranges::count(levels, currentLevel()) > 0;
}

}  // namespace

void stopHintBlinking() { send(mainCamera(), "StopBlinking"); }

void removeAimGuide() { destroy(find("GuideAim")); }

void advanceSpikeLesson(Behaviour& weapon) {
  if (currentLevel() == 1) advanceFirstLesson(weapon);
  if (currentLevel() == 2) advanceSecondLesson(weapon);
  if (isOnLevel(weapon, kAxeName, {14}) || isOnLevel(weapon, kSpikedBoxName, {8, 9, 61})) removeAimGuide();
}

void abandonSpikeLesson(const Behaviour& weapon) {
  // Level 61's box is also in the list above, so its guide goes at the kill or at the removal,
  // whichever comes first.
  if (isOnLevel(weapon, kAxeName, {40}) || isOnLevel(weapon, kSpikedBoxName, {61})) removeAimGuide();
}

}  // namespace game
