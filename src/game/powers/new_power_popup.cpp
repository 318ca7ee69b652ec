/*
 * Introduces a new power on the level that brings it. open looks for a row that fits the current
 * level and is still locked, starts the emblem animation and stores the unlock. allow_click stays
 * false until the animation is over, and Continue then leads to the power screen.
 */
#include "game/powers/new_power_popup.h"

#include "game/menus/screens.h"
#include "game/powers/power_emblem.h"
#include "game/powers/power_ids.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(s_newPowerUnlocked);

namespace {

constexpr float kWaitingAlpha = 0.5f;

struct Introduction {
  int level;
  int unlockNumber;
  const char* text;
};

// The second number is the unlock number, which indexes prefs::power_unlocked and picks the
// emblem's pictures.
constexpr Introduction kIntroductions[] = {
    {8, 1, "Trajectory Power Helps\nTo Aim By Displaying Angle & Force."},
    {14, 2, "Magnet Attracts Zombie Towards Weapon."},
    {20, 6, "Skip Power Helps To Beat The Level Easily."},
    {32, 4, "Ghost Zombie Passes Through All Obstacles,\nAim At Weapon."},
    {40, 5, "Tap On Any Hard To Shoot Weapon\nTo Remove It."},
};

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
    // Level 14 fits the row with unlock number 2, but only while that is locked, so replaying the
    // level does not announce the power again.
    if (row.level != currentLevel() || prefs::power_unlocked[row.unlockNumber].get() != power_unlock::kLocked)
      continue;
    powerToUnlock = row.unlockNumber;
    // Not awaited, so the unlock below is stored without waiting for the animation to finish.
    start(startAnimation(row.unlockNumber), "startAnimation");
    setText(child("msg_text"), row.text);
    prefs::power_unlocked[row.unlockNumber].set(power_unlock::kUnlocked);
    // The earlier levels' prices go with the unlock, so that no ending of the game can part them.
    send(mainCamera(), "AddPowerValues", row.unlockNumber);
    break;
  }
}

Routine s_newPowerUnlocked::startAnimation(int unlockNumber) {
  co_await revealPowerEmblem(object(), unlockNumber, {.before = 0.5f, .after = 0.5f}, "PowerUnlockScreen");
  allow_click = true;
  child("btn_continue")->sprite()->setAlpha(1);
}

Routine s_newPowerUnlocked::onContinue() {
  closePopup(object(), kStacked);
  // Lets the popup's closing time pass before the power screen opens.
  co_await seconds(kStacked);
  openPowerScreen(kStacked);
}

}  // namespace game
