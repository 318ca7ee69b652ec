#include "game/powers/new_power_popup.h"

#include "game/powers/power_ids.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"
#include "game/ui/screens.h"

namespace game {

REGISTER_COMPONENT(s_newPowerUnlocked);

namespace {

constexpr float kHalvesStart = 15;
constexpr float kHalvesSlide = 0.7f;
constexpr float kFadeStep = 0.055f;
constexpr float kFadeTick = 0.05f;
constexpr float kSpinTime = 3;
constexpr float kWaitingAlpha = 0.5f;

struct Introduction {
  int level;
  int unlockNumber;
  const char* text;
};

constexpr Introduction kIntroductions[] = {
    {8, 1, "Trajectory Power Helps\nTo Aim By Displaying Angle & Force."},
    {14, 2, "Magnet Attracts Zombie Towards Weapon."},
    {20, 6, "Skip Power Helps To Beat The Level Easily."},
    {32, 4, "Ghost Zombie Passes Through All Obstacles,\nAim At Weapon."},
    {40, 5, "Tap On Any Hard To Shoot Weapon\nTo Remove It."},
};

void setAlphaOf(ObjectRef object, float alpha) {
  if (const Ref<Sprite> sprite = object->sprite()) sprite->setAlpha(alpha);
}

}  // namespace

s_newPowerUnlocked::s_newPowerUnlocked() {
  allow_click = false;
  onButton("btn_continue", [this] { return onContinue(); });
  onBackKey([this] { return onContinue(); }, kQuietAtOnce);
}

void s_newPowerUnlocked::onStart() { start(open(), "open"); }

Routine s_newPowerUnlocked::open() {
  child("btn_continue")->sprite()->setAlpha(kWaitingAlpha);
  activePower = child("activePower");
  inActivePower = child("inactivePower");
  activePower->setActive(false);
  inActivePower->setActive(false);
  co_await seconds(0.3);

  for (const Introduction& row : kIntroductions) {
    if (row.level != currentLevel() || prefs::power_unlocked[row.unlockNumber].get() != power_unlock::kLocked)
      continue;
    powerToUnlock = row.unlockNumber;
    start(startAnimation(row.unlockNumber), "startAnimation");
    setText(child("msg_text"), row.text);
    prefs::power_unlocked[row.unlockNumber].set(power_unlock::kUnlocked);
    // The earlier levels' prices go with the unlock, so that no ending of the game can part them.
    send(mainCamera(), "AddPowerValues", row.unlockNumber);
    break;
  }
}

Routine s_newPowerUnlocked::startAnimation(int unlockNumber) {
  const ObjectRef rays = activePower->child("rays");
  const ObjectRef left = inActivePower->child("power-left");
  const ObjectRef right = inActivePower->child("power-right");
  left->sprite()->show(fmt::format("power-{}-disable-left", unlockNumber));
  right->sprite()->show(fmt::format("power-{}-disable-right", unlockNumber));
  activePower->sprite()->show(fmt::format("power-{}-active", unlockNumber));
  co_await seconds(0.5);

  left->setLocalX(-kHalvesStart);
  right->setLocalX(kHalvesStart);
  inActivePower->setActive(true);
  left->setActive(true);
  right->setActive(true);
  for (const ObjectRef& half : {left, right})
    moveTo(half, {.x = 0}, {.time = kHalvesSlide, .ease = Ease::InQuint});
  co_await seconds(kHalvesSlide);

  playSound("PowerUnlockScreen");
  child("unlocked_power")->setActive(true);
  activePower->setActive(true);
  const auto applyFade = [&](float value) {
    setAlphaOf(left, 1 - value);
    setAlphaOf(right, 1 - value);
    setAlphaOf(activePower, value);
    for (const ObjectRef& ray : rays->children()) setAlphaOf(ray, value);
  };
  for (float value = 0; value <= 1; value += kFadeStep) {
    applyFade(value);
    co_await seconds(kFadeTick);
  }
  co_await seconds(0.5);

  rotateBy(activePower->childAt(0), -360, {.time = kSpinTime, .ease = Ease::Linear, .loop = Loop::Repeat});
  allow_click = true;
  child("btn_continue")->sprite()->setAlpha(1);
}

Routine s_newPowerUnlocked::onContinue() {
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  openPowerScreen(kStacked);
}

}  // namespace game
