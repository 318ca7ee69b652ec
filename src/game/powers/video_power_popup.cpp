// The won power's announcement in play.

#include "game/powers/video_power_popup.h"

#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(gameplaypowerunlocked);

namespace {

constexpr float kBackdropAlpha = 0.7f;
constexpr float kHalvesStart = 15;
constexpr float kHalvesSlide = 0.7f;
constexpr float kFadeStep = 0.055f;
constexpr float kFadeTick = 0.05f;
constexpr float kSpinTime = 3;

struct Named {
  int unlockNumber;
  std::string_view name;
};
constexpr Named kNames[] = {
    {1, "Trajectory"}, {2, "Magnet"}, {4, "Ghost Zombie"}, {5, "Tap & Remove"}, {6, "Skip"}};

void setAlphaOf(ObjectRef object, float alpha) {
  if (const Ref<Sprite> sprite = object->sprite()) sprite->color = {1, 1, 1, alpha};
}

}  // namespace

std::string_view videoPowerName(int unlockNumber) {
  for (const Named& named : kNames) {
    if (named.unlockNumber == unlockNumber) return named.name;
  }
  return {};
}

void gameplaypowerunlocked::load(const Fields& fields) { fields.read("powerUnlocked", powerUnlocked); }

void gameplaypowerunlocked::onEnable() { start(StartAnim(), "StartAnim"); }

Routine gameplaypowerunlocked::StartAnim() {
  black_back = child("black_back");
  black_back->setActive(true);
  stopTweens(black_back);
  setAlphaOf(black_back, 0);
  fadeTo(black_back, kBackdropAlpha, linear(0.7f));
  activePower = child("activePower");
  inActivePower = child("inactivePower");
  activePower->setActive(false);
  inActivePower->setActive(false);
  co_await seconds(0.3);  // the creator has set powerToUnlock by now

  const std::string_view name = videoPowerName(powerToUnlock);
  start(startAnimation(powerToUnlock), "startAnimation");
  setText(child("msg_text"), std::string(name));
}

Routine gameplaypowerunlocked::startAnimation(int power_no) {
  const ObjectRef rays = activePower->child("rays");
  const ObjectRef left = inActivePower->child("power-left");
  const ObjectRef right = inActivePower->child("power-right");
  const Ref<Text> message = child("msg_text")->text();
  left->sprite()->show(fmt::format("power-{}-disable-left", power_no));
  right->sprite()->show(fmt::format("power-{}-disable-right", power_no));
  activePower->sprite()->show(fmt::format("power-{}-active", power_no));
  left->setLocalX(-kHalvesStart);
  right->setLocalX(kHalvesStart);
  inActivePower->setActive(true);
  left->setActive(true);
  right->setActive(true);
  for (const ObjectRef& half : {left, right})
    moveTo(half, {.x = 0}, {.time = kHalvesSlide, .ease = Ease::InQuint});
  co_await seconds(kHalvesSlide);

  owner().audio()->playOnce(powerUnlocked);
  child("unlocked_power")->setActive(true);
  activePower->setActive(true);
  const auto showEmblem = [&](float alpha) {
    setAlphaOf(activePower, alpha);
    for (const ObjectRef& ray : rays->children()) setAlphaOf(ray, alpha);
    message->color.a = alpha;
  };
  showEmblem(0);
  for (float value = 0; value <= 1; value += kFadeStep) {
    setAlphaOf(left, 1 - value);
    setAlphaOf(right, 1 - value);
    showEmblem(value);
    co_await seconds(kFadeTick);
  }
  co_await seconds(0.5);

  rotateBy(activePower->childAt(0), -360, {.time = kSpinTime, .ease = Ease::Linear, .loop = Loop::Repeat});
  co_await seconds(1);

  ObjectRef back = black_back ? black_back : sceneObject("otherScreen/balck_back");
  back->setActive(true);
  setAlphaOf(back, 0);
  for (float value = 1; value >= 0; value -= kFadeStep) {
    showEmblem(value);
    co_await seconds(kFadeTick);
  }
  back->setActive(false);
  destroy(object());
}

}  // namespace game
