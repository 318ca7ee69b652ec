// Each opening of the power screen: the announcements that may come first, the reset of the screen, and the
// free power of an introduction level with the overlay that points at it.

#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/powers/power_catalogue.h"
#include "game/powers/power_overlay.h"
#include "game/powers/power_screen.h"
#include "game/powers/power_screen_parts.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"

namespace game {
namespace {

// On level 9 showPopUp() shows the energy note while reduce_energy is still 0. From level 10 on,
// checkForPowerUnlock() sets reduce_energy to 1 without a note, so a return to level 9 after that
// no longer brings it up.
constexpr int kEnergyNoteLevel = 9;
constexpr int kFirstLevelTellingOfEnergy = 10;
constexpr float kOverlayDelay = 0.3f;
constexpr float kNewPowerSlide = 0.45f;

// Zombies are announced strictly in list order, because the level's index must equal the stored
// count. The third level of the list has index 2, so it is due while zombie_unlocked is 2. A
// higher count means that it was announced before, and a lower one holds it back.
bool zombieIsDue(int level) {
  const auto* at = std::ranges::find(kZombieIntroductionLevels, level);
  if (at == kZombieIntroductionLevels.end()) return false;
  return prefs::zombie_unlocked.get() == static_cast<int>(at - kZombieIntroductionLevels.begin());
}

ObjectRef backdropSheet() { return sceneObject("otherScreen/FB_Black"); }

}  // namespace

// The parts are found and put to rest first, since the same screen object serves each opening. An
// announcement then returns early with the screen switched off, so onstartUp() has not run and
// levelPower_Active and the selections are untouched by this call. A seasonal lab skips the
// announcements and goes straight to onstartUp().
void s_levelPower::checkForPowerUnlock() {
  findParts();
  main_container->child("btn_play")->setLocalPosition(kPlayAlone);
  main_container->child("btn_watchVideo")->setActive(false);
  main_container->child("btn_watchVideo/btn-disable")->setActive(false);
  main_container->child("arrowOnPlay")->setActive(false);
  if (inLevel()) {
    for (const char* part : {"pause", "BtnPowers", "p_Lables"}) levelHud()->child(part)->setActive(false);
  }
  powerContainer = 0;
  child("btn_goal_power")->setActive(false);
  const ObjectRef energy = buttons->child("btn_energy");
  if (energy->localPosition().z > 0) energy->setLocalZ(0);
  if (!inLevel()) menu->audio()->setEnabled(false);

  if (!inSeasonalLab()) {
    const int level = currentLevel();
    if (level <= kLastFreeLevel) {
      main_container->child("btn_play/energy_image")->setActive(false);
    } else if (prefs::reduce_energy.get() == 0 && level >= kFirstLevelTellingOfEnergy) {
      prefs::reduce_energy.set(1);
    }
    // The power goes before the zombie: if a level has both, this call announces the power alone,
    // and the zombie stays due because its count has not moved.
    const PowerInfo* introduced = powerIntroducedOn(level);
    if (introduced && prefs::power_unlocked[introduced->unlockNumber].get() == power_unlock::kLocked)
      return callPowerUnlocked();
    if (zombieIsDue(level)) return callZombieUnlocked();
  }
  onstartUp();
}

void s_levelPower::callPowerUnlocked() {
  stopTweens(object());
  owner().setActiveWithDescendants(false);
  if (const ObjectRef announcement = instantiate("prefab/powerUnlocked"))
    moveTo(announcement, {.x = 0}, linear(kNewPowerSlide));
}

void s_levelPower::callZombieUnlocked() {
  stopTweens(object());
  owner().setActiveWithDescendants(false);
  openPopup("prefab/newZombieUnlock");
}

// Clears what the last opening chose or won, so the totals and the selection flags agree at zero.
// introducePowerId stays 0 until showPopUp() finds the level's free power.
void s_levelPower::onstartUp() {
  totalCoins = totalGems = 0;
  magnetPower = stickyPower = trajectoryPower = ghostPower = ttbPower = ttrPower = false;
  introducePowerId = wonByVideo = 0;
  levelPower_Active = true;
  buttons->setLocalPosition({0, buttons->localPosition().y, -0.3f});
  current_level = currentLevel();
  level_power_flag = true;
  allow_click = true;
  // A 3 left by a way out over a level becomes 2, and over a level so does 0 or 1. In the menus a
  // 0 or 1 is left as it is.
  int& clickLock = s_menu_scroll::do_click;
  if (clickLock == kMenusHeldOverResults || (clickLock <= 1 && inLevel())) clickLock = kMenusHeldByLevel;
  main_container->child("btn_play")->setLocalPosition(kPlayAlone);
  main_container->child("btn_watchVideo")->setActive(false);
  offerVideo();
}

Routine s_levelPower::showPopUp() {
  const int level = current_level;
  if (level == kEnergyNoteLevel && prefs::reduce_energy.get() == 0) {
    co_await seconds(kOverlayDelay);
    // These steps run without a wait between them, so by the time a tap can see energyPopUp, the
    // overlay and the backdrop that closeEnergyNote() takes down have been set.
    energyPopUp = true;
    popup = makeOverlay();
    powerBlackImage = raiseBackdrop(kBackdropForEnergy);
    buttons->child("btn_energy")->setLocalZ(kRaisedEnergyZ);
  } else if (const PowerInfo* introduced = powerIntroducedOn(level);
             introduced && introduced->id != power_id::kSkip) {
    // Set before the delay, so a tap during those 0.3 seconds already treats the power as free.
    // Skip does not come this way: it is not among kSoldPowers, and buildLevel() hands it over
    // without a choice.
    introducePowerId = introduced->id;
    setUnlockValue(introduced->id, power_unlock::kUnlocked);
    co_await seconds(kOverlayDelay);
    popup = makeOverlay();
    if (popup) popup->setPosition(kOverlayOverSlots);
  }
  if (powerBlackImage && introducePowerId != 0) fadeTo(powerBlackImage, kBackdropAlpha, {.time = 0});
}

ObjectRef s_levelPower::makeOverlay() {
  const ObjectRef overlay = takeFromPool("0_energy_popup");
  if (!overlay) return {};
  overlay->add<s_powerInstructions>();
  scaleFrom(overlay, {.x = 0, .y = 0}, {.time = 0.3f, .ease = Ease::OutBack});
  return overlay;
}

ObjectRef s_levelPower::raiseBackdrop(float z) {
  const ObjectRef sheet = backdropSheet();
  sheet->setLocalPosition({0, 0, z});
  showSheet(sheet, kBackdropAlpha);
  return sheet;
}

// Play waits for the player to take the free power, which stands with Play and the way back in front of the
// backdrop.
void s_levelPower::raiseFreeSlot(int slot) {
  // Remembered so that lowerBackdrop() can put this holder back; 0 means that no slot is raised.
  powerContainer = slot;
  powerBlackImage = raiseBackdrop(kBackdropForFreePower);
  slotHolder(slot)->setLocalZ(kRaisedHolderZ);
  lockPlay(true);
  // The overlay may not be there yet, as showPopUp() makes it after a delay.
  if (const ObjectRef overlay = find(kOverlayName))
    fadeTo(overlay->child("sprite/redArrow"), 1, linear(kArrowFadeTime));
  const ObjectRef arrow = main_container->child("arrowOnPlay");
  stopTweens(arrow);
  arrow->setActive(false);
  main_container->child("btn_play")->setLocalZ(kRaisedButtonZ);
  main_container->child("btn_back_power")->setLocalZ(kRaisedButtonZ);
}

// Does nothing while no backdrop is up, so each way out can call it without asking. It undoes both
// uses of the backdrop, the free slot and the energy note; for the note powerContainer is 0 and no
// holder is moved.
void s_levelPower::lowerBackdrop() {
  if (!powerBlackImage) return;
  main_container->child("btn_play")->setLocalZ(kRestingButtonZ);
  if (const ObjectRef overlay = find(kOverlayName))
    fadeTo(overlay->child("sprite/redArrow"), 1, linear(kArrowFadeTime));
  const ObjectRef arrow = main_container->child("arrowOnPlay");
  stopTweens(arrow);
  arrow->setActive(false);
  main_container->child("btn_back_power")->setLocalZ(kRestingButtonZ);
  if (powerContainer != 0) slotHolder(powerContainer)->setLocalZ(0);
  buttons->child("btn_energy")->setLocalZ(0);
  powerBlackImage->setLocalPosition(kBackdropRest);
  powerBlackImage->setActive(false);
  powerContainer = 0;
  powerBlackImage = {};
}

void s_levelPower::closeEnergyNote() {
  if (popup) destroy(popup);
  popup = {};
  buttons->child("btn_energy")->setLocalZ(0);
  powerBlackImage->setLocalPosition(kBackdropRest);
  powerBlackImage->setActive(false);
  powerBlackImage = {};
  energyPopUp = false;
}

// Separate from payForBoosts(), which hands over nothing when nothing was charged: a start with
// the free power alone has totals of 0 and would leave the cannon without it.
void s_levelPower::checkForIntroducedPower() { giveFreePower(introducePowerId); }

}  // namespace game
