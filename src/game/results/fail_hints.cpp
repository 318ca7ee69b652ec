/*
 * Puts a hint over a lost level and swaps it for the loss panel at the next touch or back key. The
 * base class dims the backdrop and watches the input, and each hint's giveWay() does the swap; the
 * barrel hint also places itself by level.
 */
#include "game/results/fail_hints.h"

#include <array>
#include <optional>

#include "game/shell/labs.h"
#include "game/ui/presenter.h"

namespace game {

REGISTER_COMPONENT(scr_LevalFailInst);
REGISTER_COMPONENT(scr_BeakerFailInst);

namespace {

constexpr float kDimming = 0.8f;
constexpr float kDimmingTime = 0.5f;
constexpr Vec3 kTapToContinue{0, -4.5f, -6.2f};
constexpr float kArrowBob = -0.5f;
constexpr float kBarrelInFront = -2.5f;

// Some levels' barrels stand where the hint would hide them, or hang off the screen.
struct BeakerPlace {
  int level;
  std::optional<Vec3> hint;    // in the world
  std::optional<float> hintX;  // only sideways
  Vec3 arrow;                  // local
};
constexpr std::array kBeakerPlaces{
    BeakerPlace{27, Vec3(-5, 0.3f, -5), {}, Vec3(-1.5f, -2.2f, 0)},
    BeakerPlace{47, {}, 4.8f, Vec3(0.8f, -2.2f, 0)},
    BeakerPlace{84, Vec3(-5, 0.3f, -5), {}, Vec3(-0.95f, -2.2f, 0)},
};

}  // namespace

void FailureHint::onStart() { showSheet(backdrop(), kDimming, kDimmingTime); }

void FailureHint::onUpdate() {
  // giveWay() must run once, or a further touch before the hint is gone would create a second loss
  // panel.
  if (closed_) return;
  // Either takes the key, so that it does not also close the panel.
  const bool touched = input().touch(TouchPhase::Began).has_value();
  // takeBackKey() stands first so that it is called even when there was a touch; the other way
  // round, && would skip it.
  if (!input().takeBackKey() && !touched) return;
  closed_ = true;
  giveWay();
}

void scr_LevalFailInst::giveWay() {
  destroy(object());
  instantiate("prefab/level_failed");
}

void scr_BeakerFailInst::onStart() {
  FailureHint::onStart();
  const ObjectRef arrow = child("arrow");
  moveBy(arrow, {0, kArrowBob, 0}, {.time = 1, .ease = Ease::Linear, .loop = Loop::PingPong});
  const int level = currentLevel();
  // A level without a row keeps the template's places. Level 47 has just hintX, so the hint moves
  // to x = 4.8 and keeps its y and z.
  for (const BeakerPlace& place : kBeakerPlaces) {
    if (place.level != level) continue;
    if (place.hint) object()->setPosition(*place.hint);
    if (place.hintX) object()->setPosition({*place.hintX, position().y, position().z});
    arrow->setLocalPosition(place.arrow);
  }
  const ObjectRef tapToContinue = child("ttc");
  // Placed after the hint has moved, since as its child it would otherwise be carried along.
  tapToContinue->setPosition(kTapToContinue);
}

void scr_BeakerFailInst::giveWay() {
  instantiate("prefab/level_failed");
  destroy(object());
  if (const ObjectRef barrel = find("p_Barrel(Clone)")) {
    guarded([&] { barrel->setPosition({barrel->position().x, barrel->position().y, kBarrelInFront}); });
  }
}

}  // namespace game
