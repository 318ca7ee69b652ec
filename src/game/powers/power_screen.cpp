// Loading the screen and drawing its slots, counters and energy countdown.

#include "game/powers/power_screen.h"

#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_grid.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/powers/power_ids.h"
#include "game/powers/power_screen_parts.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/screen_fitting.h"
#include "game/shell/wallet.h"
#include "game/social/social_handler.h"
#include "game/ui/labels.h"

namespace game {

// Opening is driven by level_power_flag: onUpdate consumes it, hides the power buttons and starts
// get_data, which after a short wait loads the level's rows and hands them to power_init. That in
// turn fills one numbered slot per sellable row and marks its power for sale in the cannon's
// state. rowsPending_ spans this stretch and keeps the back key out. resetAllValue undoes the
// filling by returning the buttons to the screen's root. Selection lives in one flag per power,
// read and written through isSelected and setSelected, and showData redraws the counters
// independently of the slots.
REGISTER_COMPONENT(s_levelPower);

namespace {

// The header holds still while the screen slides in and out, where the menu's own header stands. It runs
// after the tweens of the tick.
class HeaderInPlace : public TickingComponent {
 public:
  void advance() override { owner().setLocalX(-owner().parent()->localPosition().x); }
};

constexpr float kRowsDelay = 0.2f;
constexpr float kSoundGate = 0.5f;
// Inclusive: an energy of 2 is tinted, 3 is not.
constexpr int kLowEnergy = 2;
constexpr Color kLowEnergyTint{1, 0.4f, 0.4f, 1};

}  // namespace

s_levelPower::s_levelPower() {
  ownButtonsOnly = true;
  listen("checkForPowerUnlock", &s_levelPower::checkForPowerUnlock);
  listen("showData", &s_levelPower::showData);
  listen("resetAllValue", &s_levelPower::resetAllValue);
  listen("unlockEpisod", &s_levelPower::unlockEpisod);
  listen("FB_SetBool", [this] { allow_click = true; });
  listen("FB_Msg_Close", [] {});
  registerButtons();
}

void s_levelPower::onStart() { findParts(); }

// Its openers ask for it at once after making it, before it has started.
void s_levelPower::findParts() {
  // main_container doubles as the "already done" mark, since both onStart and onEnable call this.
  // A second pass would add another HeaderInPlace and scale the goal buttons again: with a
  // multiplier of 1.2, an x of 3 would become 3.6 and then 4.32.
  if (main_container) return;
  menu = sceneObject("menu");
  main_container = child("mainContainer");
  buttons = child("buttons");
  // The counters stand where the grid's stand, so that none moves as the screen takes over from the grid.
  const ObjectRef menuCounters = sceneObject("menu/buttons");
  for (const std::string_view name : {"btn_coins", "btn_gems"}) {
    buttons->child(name)->setLocalX(s_level_lock::kCountersOnTheGrid.x +
                                    menuCounters->child(name)->localPosition().x);
  }
  buttons->child("btn_energy")->setLocalX(sceneObject("menu/btn_energy")->localPosition().x);
  buttons->add<HeaderInPlace>();
  const ObjectRef goalButtons = child("btn_goal_power");
  goalButtons->setLocalX(goalButtons->localPosition().x * PixelManager::PixelMultiplier);
  goalButtons->setActive(false);
  for (const PowerInfo& info : kPowers) {
    // power is indexed by id - 1. An id beyond its size gets no button here, and powerButton
    // answers with an empty reference for it.
    if (info.id <= static_cast<int>(power.size())) power[info.id - 1] = child(kPowerButtonNames[info.id - 1]);
  }
}

void s_levelPower::onEnable() {
  findParts();
  buttons->setActive(true);  // put away as the last level began
  for (const IntPreference key :
       {prefs::videottrtpower, prefs::videoghostpower, prefs::videogatrescueorboost})
    key.set(0);
  allow_click = true;
  if (!energyIsFull()) start(SetTimer(), "SetTimer");
}

void s_levelPower::onDisable() {
  allow_click = true;
  // If the screen is put away during the wait in get_data, a flag left set would make takesBackKey
  // refuse the key after the next opening.
  rowsPending_ = false;
}

void s_levelPower::onUpdate() {
  if (level_power_flag) {
    // Cleared first, so that one request loads the rows once and not on each tick.
    level_power_flag = false;
    current_level = currentLevel();
    rowsPending_ = true;
    start(get_data(), "get_data");
    // The states must be reset before power_init runs, as it raises those of the offered powers to
    // kForSale. The wait in get_data leaves room for that.
    reset_data();
    for (const ObjectRef& button : power) {
      if (button) button->setActiveWithDescendants(false);
    }
  }
  if (energyPopUp && powerBlackImage) {
    const ObjectRef tapped = touchedObject();
    // Returning here keeps the tap that closes the note from also reaching the buttons through
    // Popup::onUpdate.
    if (tapped && tapped->name() == "FB_Black") return closeEnergyNote();
  }
  Popup::onUpdate();
}

bool s_levelPower::takesBackKey() const {
  return !play_clicked && !rowsPending_ && allow_click && Popup::takesBackKey();
}

void s_levelPower::reset_data() {
  // Skip has no slot but does have a cannon state, so it is reset with the others. Each id listed
  // must have a state, because the result is dereferenced unchecked.
  for (const int id :
       {power_id::kMagnet, power_id::kTrajectory, power_id::kGhost, power_id::kSkip, power_id::kTapToRemove})
    *cannonState(id) = power_state::kNotOffered;
  scr_CannonMove::sticky_power = kStickyAtRest;
}

Routine s_levelPower::get_data() {
  // Seasonal levels are numbered on from specialModeLevel: if that were 1000, level 1003 would
  // show as "Level 3".
  const int shown = inSeasonalLab() ? current_level - SocialHandler::specialModeLevel : current_level;
  setText(find("level_text"), fmt::format("Level {}", shown));
  co_await seconds(kRowsDelay);
  loadLevelPowers(current_level);
  power_init();
}

void s_levelPower::power_init() {
  const bool anyUnlocked =
      std::ranges::any_of(kSoldPowers, [](int id) { return unlockValueOf(id) == power_unlock::kUnlocked; });
  // In the seasonal lab the help icon is lit whatever is unlocked, matching s_powerBoostHelp,
  // which shows all its blocks there.
  main_container->child("btn_help")
      ->sprite()
      ->show(anyUnlocked || inSeasonalLab() ? "help-updated" : "help-disable");
  start(showPopUp(), "showPopUp");
  if (!inLevel()) {
    sceneObject("menu/buttons")->setActiveWithDescendants(false);
    sceneObject("menu/btn_energy")->setActiveWithDescendants(false);
    // Its own back button stands there; the grid's would peek out beside the coin counter.
    sceneObject("menu/level_screen/btn_back_level")->setActive(false);
  }
  showData();
  play_clicked = false;
  rowsPending_ = false;

  int slot = 0;
  // Slots are numbered by the rows that get a button, not by row index or power id. Rows of skip,
  // trajectory and ghost put trajectory in slot 1 and ghost in slot 2.
  for (const Power& row : mlist_power) {
    if (row.power_id == power_id::kSticky) continue;
    if (row.power_id == power_id::kSkip) {
      scr_CannonMove::skip_power = power_state::kForSale;
      continue;
    }
    const ObjectRef button = powerButton(row.power_id);
    if (!button) continue;
    // Counted before the drawing, so the number does not depend on how fillSlot ends.
    ++slot;
    guarded([&] { fillSlot(slot, button, row); });
  }
  levelPower_Active = true;
}

void s_levelPower::fillSlot(int slot, ObjectRef button, const Power& row) {
  button->setActiveWithDescendants(true);
  const ObjectRef holder = slotHolder(slot);
  // This also turns on the lock, so the lock has to be hidden after it.
  holder->setActiveWithDescendants(true);
  holder->child("btn_Locked")->setActiveWithDescendants(false);
  button->setParent(holder);
  button->setPosition(holder->position() + Vec3(0, 0, -1));

  const bool isFree = row.power_id == introducePowerId;
  // The free power waits for the player's own tap.
  if (isFree) setSelected(row.power_id, false);
  drawSlot(button, isSelected(row.power_id));

  const ObjectRef price = button->childAt(kPriceChild);
  // Any unit other than coins is shown as gems.
  price->childAt(0)->sprite()->show(row.power_unit == static_cast<int>(Currency::Coins) ? "coin" : "gems");
  if (isFree) {
    setText(price->childAt(1), "Free");
    raiseFreeSlot(slot);
  } else {
    setAmount(price->childAt(1), static_cast<int64_t>(row.power_price));
  }
  // Not every power need have a cannon state; one without is drawn and priced all the same.
  if (int* state = cannonState(row.power_id)) *state = power_state::kForSale;
}

void s_levelPower::drawSlot(ObjectRef button, bool selected) {
  button->childAt(kAddButtonChild)->sprite()->show(selected ? "done-img" : "green-add-btn");
  button->childAt(kBackgroundChild)->sprite()->show(selected ? "power-1" : "boost-bg");
}

void s_levelPower::showData() {
  allow_click = true;
  // Comes before the balances and before power_init draws the slots, which read the selection
  // flags as they stand then.
  dropUnaffordable();
  showBalances();
  setAmount(buttons->child("btn_energy/text_energy"), s_mainCamera::energy);

  const ObjectRef energy = buttons->child("btn_energy");
  const ObjectRef plus = energy->child("plus_energy");
  if (s_mainCamera::energy <= kLowEnergy) {
    energy->sprite()->color = kLowEnergyTint;
    plus->sprite()->show("add-btn-1");
  } else {
    if (!energyIsFull()) plus->sprite()->show("add-btn-1");
    if (s_mainCamera::energy == s_mainCamera::FullEnergy) {
      plus->sprite()->show("add-btn");
      setText(energy->child("text_energy_time"), "");
    }
    energy->sprite()->color = kWhite;
  }

  if (inLevel()) {
    s_menu_scroll::do_click = kMenusHeldByLevel;
  } else {
    s_menu_scroll::do_click = 0;
    s_menu_scroll::pop_up_Flag = true;
  }
}

Routine s_levelPower::SetTimer() {
  const ObjectRef energy = buttons->child("btn_energy/text_energy");
  const ObjectRef countdown = buttons->child("btn_energy/text_energy_time");
  setAmount(energy, s_mainCamera::energy);
  if (energyIsFull()) {
    storeEnergy();
    setText(countdown, "");
    co_return;
  }
  // The loop has no exit of its own. At full energy it blanks the countdown but goes on polling,
  // so the text returns within about a second once energy is spent.
  while (true) {
    const bool full = s_mainCamera::energy == s_mainCamera::FullEnergy;
    setText(countdown, full ? "" : "+1 in " + asCountdown(s_mainCamera::StartTime));
    setAmount(energy, s_mainCamera::energy);
    co_await seconds(1);
  }
}

void s_levelPower::resetAllValue() {
  guarded([&] {
    for (int slot = 1; slot <= static_cast<int>(kSlotCount); ++slot) {
      const ObjectRef holder = slotHolder(slot);
      // Every child except btn_Locked is taken for a power button placed by fillSlot: it is
      // redrawn, hidden and moved out. Anything else added to a holder would be treated the same
      // way.
      for (const ObjectRef& member : holder->children()) {
        if (member->name() == "btn_Locked") {
          member->setActiveWithDescendants(true);
          continue;
        }
        member->childAt(kAddButtonChild)->sprite()->show("green-add-btn");
        member->childAt(kBackgroundChild)->sprite()->show("power");
        member->setActiveWithDescendants(false);
        member->setParent(object());
      }
    }
  });
  lockPlay(false);
  showArrowOnPlay(false);
  // Ids start at 1, so with 0 no row counts as the free one in fillSlot.
  introducePowerId = 0;
}

void s_levelPower::lockPlay(bool locked) {
  const ObjectRef play = main_container->child("btn_play");
  fadeTo(play, locked ? kLockedPlayAlpha : 1, {.time = 0});
  // Fading alone would leave Play tappable; the disabled collider is what stops the touch.
  play->collider()->setEnabled(!locked);
}

// It points at Play once the free power is chosen, and rests faded out otherwise.
void s_levelPower::showArrowOnPlay(bool shown) {
  const ObjectRef arrow = main_container->child("arrowOnPlay");
  // The swing below loops without end, so an earlier one has to be stopped and the arrow put back
  // at rest, or repeated calls would pile up swings and shift its place.
  stopTweens(arrow);
  arrow->setActive(true);
  arrow->setLocalPosition(kArrowOnPlayRest);
  // Jumps to the opposite alpha first, so the fade that follows always runs its full range.
  fadeTo(arrow, shown ? 0 : 1, {.time = 0});
  fadeTo(arrow, shown ? 1 : 0, linear(kArrowFadeTime));
  moveBy(arrow, {-0.4f, 0, 0}, {.time = 0.8f, .ease = Ease::Linear, .loop = Loop::PingPong});
}

Routine s_levelPower::soundcheck() {
  // Once the gate is open, later calls return at once. Calls made during the wait each wait their
  // own time and set the same flag, which does no harm.
  if (allowSound) co_return;
  co_await seconds(kSoundGate);
  allowSound = true;
}

ObjectRef s_levelPower::slotHolder(int slot) const {
  return main_container->child(fmt::format("slots/power_{}", slot));
}

ObjectRef s_levelPower::powerButton(int powerId) const {
  // Covers power_id::kNone as well. power_init skips a row whose button is empty, without using up
  // a slot.
  if (powerId < 1 || powerId > static_cast<int>(power.size())) return {};
  return power[powerId - 1];
}

bool s_levelPower::isSelected(int powerId) const {
  switch (powerId) {
    case power_id::kTrajectory: return trajectoryPower;
    case power_id::kMagnet: return magnetPower;
    case power_id::kTtb: return ttbPower;
    case power_id::kGhost: return ghostPower;
    case power_id::kTapToRemove: return ttrPower;
    case power_id::kSticky: return stickyPower;
    // Skip has no selection flag: it always reads as unselected, and setSelected ignores it. A new
    // selectable power needs a case in both switches.
    default: return false;
  }
}

void s_levelPower::setSelected(int powerId, bool selected) {
  switch (powerId) {
    case power_id::kTrajectory: trajectoryPower = selected; break;
    case power_id::kMagnet: magnetPower = selected; break;
    case power_id::kTtb: ttbPower = selected; break;
    case power_id::kGhost: ghostPower = selected; break;
    case power_id::kTapToRemove: ttrPower = selected; break;
    case power_id::kSticky: stickyPower = selected; break;
    default: break;
  }
}

}  // namespace game
