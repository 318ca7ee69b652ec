// The won power's announcement in play.

#include "game/powers/video_power_popup.h"

#include "game/powers/power_emblem.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(gameplaypowerunlocked);

namespace {

constexpr float kBackdropAlpha = 0.7f;
// The fade runs from 1 down to about 0.01 in 19 passes of 0.05 s, so it takes about 0.95 s.
constexpr float kFadeStep = 0.055f;
constexpr float kFadeTick = 0.05f;

struct Named {
  int unlockNumber;
  std::string_view name;
};
constexpr Named kNames[] = {
    {1, "Trajectory"}, {2, "Magnet"}, {4, "Ghost Zombie"}, {5, "Tap & Remove"}, {6, "Skip"}};

void setAlphaOf(ObjectRef object, float alpha) {
  // An object without a sprite is passed over; one with a sprite loses any tint, as the colour is
  // set to white.
  if (const Ref<Sprite> sprite = object->sprite()) sprite->color = {1, 1, 1, alpha};
}

}  // namespace

std::string_view videoPowerName(int unlockNumber) {
  for (const Named& named : kNames) {
    if (named.unlockNumber == unlockNumber) return named.name;
  }
  // A number without a row, such as 3, gives an empty name, and the popup's text is then blank.
  return {};
}

void gameplaypowerunlocked::load(const Fields& fields) { fields.read("powerUnlocked", powerUnlocked); }

void gameplaypowerunlocked::onEnable() { start(StartAnim(), "StartAnim"); }

Routine gameplaypowerunlocked::StartAnim() {
  black_back = child("black_back");
  black_back->setActive(true);
  // A fade still running from an earlier enabling would pull against the new one.
  stopTweens(black_back);
  setAlphaOf(black_back, 0);
  fadeTo(black_back, kBackdropAlpha, linear(0.7f));
  activePower = child("activePower");
  inActivePower = child("inactivePower");
  // Both emblems stay hidden through the wait, until startAnimation reveals the one for the power.
  activePower->setActive(false);
  inActivePower->setActive(false);
  co_await seconds(0.3);  // the creator has set powerToUnlock by now

  const std::string_view name = videoPowerName(powerToUnlock);
  start(startAnimation(powerToUnlock), "startAnimation");
  setText(child("msg_text"), std::string(name));
}

Routine gameplaypowerunlocked::startAnimation(int power_no) {
  const ObjectRef rays = activePower->child("rays");
  const Ref<Text> message = child("msg_text")->text();
  // The emblem, its rays and the text take one alpha and so fade together. The text keeps its own
  // colour.
  const auto showEmblem = [&](float alpha) {
    setAlphaOf(activePower, alpha);
    for (const ObjectRef& ray : rays->children()) setAlphaOf(ray, alpha);
    message->color.a = alpha;
  };
  co_await revealPowerEmblem(object(), power_no, {.after = 0.5f}, powerUnlocked, message);
  co_await seconds(1);

  // If the popup's own backdrop is gone, the scene's sheet stands in. It stays fully transparent
  // during the fade and is switched off after it.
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
