/*
 * Plays the unlocking of a power's emblem: two grey halves slide together, then fade out as the
 * coloured emblem fades in. The popup must stay alive throughout, as its children are used after
 * every wait.
 */
#include "game/powers/power_emblem.h"

#include "game/ui/buttons.h"

namespace game {
namespace {

constexpr float kHalvesStart = 15;
constexpr float kHalvesSlide = 0.7f;
constexpr float kFadeStep = 0.055f;
constexpr float kFadeTick = 0.05f;
constexpr float kSpinTime = 3;

void setAlphaOf(ObjectRef object, float alpha) {
  if (const Ref<Sprite> sprite = object->sprite()) sprite->setAlpha(alpha);
}

}  // namespace

Routine revealPowerEmblem(ObjectRef popup, int number, EmblemPauses pauses, std::string clip,
                          Ref<Text> caption) {
  const ObjectRef activePower = popup->child("activePower");
  const ObjectRef inActivePower = popup->child("inactivePower");
  const ObjectRef rays = activePower->child("rays");
  const ObjectRef left = inActivePower->child("power-left");
  const ObjectRef right = inActivePower->child("power-right");
  left->sprite()->show(fmt::format("power-{}-disable-left", number));
  right->sprite()->show(fmt::format("power-{}-disable-right", number));
  activePower->sprite()->show(fmt::format("power-{}-active", number));
  co_await seconds(pauses.before);

  // The halves are placed 15 units to either side before they are activated, so they never show in
  // their final place first.
  left->setLocalX(-kHalvesStart);
  right->setLocalX(kHalvesStart);
  inActivePower->setActive(true);
  left->setActive(true);
  right->setActive(true);
  for (const ObjectRef& half : {left, right})
    moveTo(half, {.x = 0}, {.time = kHalvesSlide, .ease = Ease::InQuint});
  co_await seconds(kHalvesSlide);

  playSound(clip);
  popup->child("unlocked_power")->setActive(true);
  activePower->setActive(true);
  // The two alphas add up to 1: at 0.22 the halves are at 0.78.
  const auto applyFade = [&](float value) {
    setAlphaOf(left, 1 - value);
    setAlphaOf(right, 1 - value);
    setAlphaOf(activePower, value);
    for (const ObjectRef& ray : rays->children()) setAlphaOf(ray, value);
    if (caption) caption->color.a = value;
  };
  // Nineteen steps of 0.05 seconds, about 0.95 in all. The last value is about 0.99, as another
  // step would pass 1.
  for (float value = 0; value <= 1; value += kFadeStep) {
    applyFade(value);
    co_await seconds(kFadeTick);
  }
  if (pauses.after > 0) co_await seconds(pauses.after);

  // The turn repeats without end and is not awaited, so the caller goes on at once.
  rotateBy(activePower->childAt(0), -360, {.time = kSpinTime, .ease = Ease::Linear, .loop = Loop::Repeat});
}

}  // namespace game
