/*
 * Confirms an energy refill and takes the player back to where it was asked for. Two notes share
 * one layout and differ in their answer: the paid one turns the stored route into an Asker and
 * reopens that screen, the free one fills the energy itself and then picks between menus and power
 * screen. The route is a static left by the popup that offered the refill, and it is read when the
 * player answers. Where another screen follows, the note slides out first and the screen opens
 * kStacked later.
 */
#include "game/results/energy_refilled.h"

#include "game/energy_goals/energy_popup.h"
#include "game/energy_goals/energy_refill.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/play/level_lifecycle.h"
#include "game/powers/power_screen.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(k_ExcellentScript);
REGISTER_COMPONENT(s_excellentAfterfirstreload);

namespace {

constexpr float kRayLength = 10;
constexpr float kMenuCoveredAfter = 0.5f;

struct Placement {
  std::string_view child;
  std::string_view text;  // empty leaves it
  Vec3 scale;
  // Without a value the part stays where the template has it.
  std::optional<Vec3> at;
};

const Placement kLayout[] = {
    {"imgTextBackground", "", {1, 1, 1}, Vec3(0, -0.18f, -0.5f)},
    {"imgTextBackground/messageText",
     "Plan Before Starting To Play Level,\nSave Your Energy For Future Levels.",
     {0.55f, 0.55f, 1},
     {}},
    {"txtLine1", "Excellent, Let's Go Play!", {0.62f, 0.62f, 1}, Vec3(0, 1.62f, -0.5f)},
    {"txtHeading", "Energy Refilled", {1, 1, 1}, {}},
    {"btn_ok/txtReloadEnergy", "OK", {0.7f, 0.7f, 1}, {}},
};

// Where the paid refill was asked for, as the energy popups write it.
enum class Asker { ResultOrGrid, Goals, PowerScreen, Menus };

// Several routes share one way back: LevelFailed, for example, gives ResultOrGrid and so ends at
// the power screen. A route that no test accepts counts as Menus, where closing the note is
// enough.
Asker askerOf(ShopRoute lastScreen) {
  if (lastScreen == ShopRoute::LevelCompleted || lastScreen == ShopRoute::LevelFailed ||
      lastScreen == ShopRoute::LevelScreen)
    return Asker::ResultOrGrid;
  if (lastScreen == ShopRoute::GoalScreen) return Asker::Goals;
  if (returnsToPowerScreen(lastScreen)) return Asker::PowerScreen;
  return Asker::Menus;
}

}  // namespace

EnergyRefilledNote::EnergyRefilledNote() {
  tapPhase = TouchPhase::Began;
  rayLength = kRayLength;
}

void EnergyRefilledNote::layOut() {
  // The background is stretched by its sprite's size in the template, so that its text keeps its shape.
  for (const Placement& each : kLayout) {
    const ObjectRef part = child(each.child);
    if (!each.text.empty()) setText(part, std::string(each.text));
    part->setLocalScale(each.scale);
    if (each.at) part->setLocalPosition(*each.at);
  }
}

k_ExcellentScript::k_ExcellentScript() {
  onButton("btn_ok", &k_ExcellentScript::returnToAsker);
  onButton("btnClose", &k_ExcellentScript::returnToAsker);
  onBackKey(&k_ExcellentScript::returnToAsker, kQuietAtOnce);
}

void k_ExcellentScript::onStart() {
  layOut();
  // The free offer's own line says nothing about a paid refill.
  if (const ObjectRef sign = find("reloadEnergyText")) sign->setActive(false);
  // Started under a name because returnToAsker() stops it by that name.
  start(markMenuCovered(), "markMenuCovered");
}

Routine k_ExcellentScript::markMenuCovered() {
  co_await seconds(kMenuCoveredAfter);
  s_menu_scroll::pop_up_Flag = true;
}

Routine k_ExcellentScript::returnToAsker() {
  // An early answer must not leave the menus covered behind it.
  stop("markMenuCovered");
  // Worked out before lastScreen is reset below; the switch after the wait relies on this copy.
  const Asker asker = askerOf(s_energy_pop_up::lastScreen);
  // The menus are still there beneath the note, so nothing is reopened and their scrolling is
  // released at once.
  if (asker == Asker::Menus) {
    closePopup(object(), kCloseOrdinary);
    s_menu_scroll::release();
    co_return;
  }
  s_energy_pop_up::lastScreen = ShopRoute::None;
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  switch (asker) {
    case Asker::ResultOrGrid: openPowerScreen(kStacked); break;
    case Asker::Goals:
      // The goal screen is created anew, and if that fails no popup follows the note.
      if (const ObjectRef goals = instantiate("prefab/goalScreen")) {
        goals->setActiveWithDescendants(true);
        openPopup(goals, kStacked);
      }
      break;
    case Asker::PowerScreen:
      // It kept its state, so it is only slid back.
      openPopup(powerScreen(), kStacked);
      s_menu_scroll::do_click = inLevel() ? 2 : 0;
      break;
    // Already answered by the early return; the case keeps the switch complete over the enum.
    case Asker::Menus: break;
  }
}

s_excellentAfterfirstreload::s_excellentAfterfirstreload() {
  onButton("btn_ok", &s_excellentAfterfirstreload::refillAndReturn);
  onBackKey(&s_excellentAfterfirstreload::refillAndReturn);
}

// The energy and the "reloaded" mark are dealt with before the note slides away, so neither
// depends on the wait further down. Both branches end in refreshCounters(), which brings the
// counters up to date with the refill.
Routine s_excellentAfterfirstreload::refillAndReturn() {
  s_menu_scroll::do_click = 0;
  fillEnergy();
  prefs::ReloadEnergy.set("reloaded");
  if (k_ReloadFreeEnergyScript::lastScreen == ShopRoute::MainScreen) {
    s_menu_scroll::release();
    closePopup(object(), kCloseOrdinary);
  } else {
    closePopup(object(), kStacked);
    co_await seconds(kStacked);
    s_levelPower::level_power_flag = true;
    openPowerScreen(kStacked);
    // Targets left in level mode mean an undecided level, which is cleared once the power screen
    // has been opened. A decided level, or none at all, is left alone.
    if (scr_MC_Play::targetsRemain() && inLevel()) clearLevel();
  }
  refreshCounters();
}

}  // namespace game
