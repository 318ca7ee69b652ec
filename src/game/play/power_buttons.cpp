// The power bar: its look, its prices, and what a tap on each button does.

#include "game/contraptions/armed_marker.h"
#include "game/energy_goals/goals.h"
#include "game/play/cannon_powers.h"
#include "game/play/level_controller.h"
#include "game/powers/power_ids.h"
#include "game/powers/power_screen.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/shops/not_enough_note.h"
#include "game/social/social_handler.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"

namespace game {
namespace {

using namespace power_state;

constexpr float kButtonDepth = -1;
constexpr Color kDimmed{1, 1, 1, 0.5f};
constexpr int kSkipOnLastLevel = 5;  // the skip's state where there is no next level to skip to

// The buttons whose power is taught on this level keep the depth that the lesson gives them.
struct BarButton {
  std::string_view name;
  int introductionLevel;
};
constexpr BarButton kBar[] = {
    {"btnPowTRJ", 8}, {"btnPowMgt", 14}, {"btnPowGZ", 32}, {"btnPowTTR", 40}, {"btnPowSKIP", 0}};

bool isLastLevel(int level) {
  return level == s_mainCamera::lastLevel || level == SocialHandler::specialModeLevel + 20;
}

}  // namespace

REGISTER_COMPONENT(CannonPowers);

// What one release on a button is about: the button, its state and its price.
struct CannonPowers::Tapped {
  ObjectRef button;
  int& state;
  int price;
};

CannonPowers::CannonPowers() {
  listen("power_val", &CannonPowers::power_val);
  listen("powerTouchHandler", &CannonPowers::powerTouchHandler);
  listen("TrajectoryStuff", &CannonPowers::TrajectoryStuff);
  listen("addMegnetCollider", &CannonPowers::addMegnetCollider);
  listen("stickTargetObjects", &CannonPowers::stickTargetObjects);
  listen("ghostZombieAnim", &CannonPowers::ghostZombieAnim);
  listen("TTRPower", &CannonPowers::TTRPower);
  listen("levelSkipStuff", &CannonPowers::levelSkipStuff);
}

void CannonPowers::load(const Fields& fields) {
  fields.read("a_GZIntiate", a_GZIntiate);
  fields.read("a_GZLoop", a_GZLoop);
  fields.read("a_GZFire", a_GZFire);
  fields.read("a_TTRObj", a_TTRObj);
  fields.read("a_BtnTap", a_BtnTap);
}

ObjectRef CannonPowers::bar() const { return levelHud()->child("BtnPowers"); }

ObjectRef CannonPowers::button(std::string_view name) const { return bar()->findChild(name); }

// From the rows that the power screen read for this level.
void CannonPowers::getPowerGemsValue() {
  for (const Power& row : s_levelPower::mlist_power) {
    const int price = row.gamePrice;
    switch (row.power_id) {
      case power_id::kTrajectory: trj_gems = price; break;
      case power_id::kMagnet: magnet_gems = price; break;
      case power_id::kGhost: ghost_gems = price; break;
      case power_id::kTapToRemove: ttr_gems = price; break;
      case power_id::kSticky: sticky_gems = price; break;
      case power_id::kSkip: skip_gems = price; break;
      default: break;
    }
  }
}

void CannonPowers::power_val() {
  getPowerGemsValue();
  const int level = cannon().levelNo;
  for (const BarButton& entry : kBar) {
    if (entry.introductionLevel != level) button(entry.name)->setLocalZ(kButtonDepth);
  }
  // A state left over from another level can offer a power that this level has no price for; it is not
  // offered here, and shows its padlock rather than a price of nothing.
  for (const auto& [state, price] :
       {std::pair{&scr_CannonMove::magnet_power, magnet_gems},
        std::pair{&scr_CannonMove::ttr_power, ttr_gems}, std::pair{&scr_CannonMove::trj_power, trj_gems},
        std::pair{&scr_CannonMove::ghost_power, ghost_gems}}) {
    if (*state == kForSale && price <= 0) *state = kNotOffered;
  }
  init_powers(scr_CannonMove::magnet_power, button("btnPowMgt"), magnet_gems);
  init_powers(scr_CannonMove::ttr_power, button("btnPowTTR"), ttr_gems);
  init_powers(scr_CannonMove::trj_power, button("btnPowTRJ"), trj_gems);
  init_powers(scr_CannonMove::ghost_power, button("btnPowGZ"), ghost_gems);
  // The power screen has already added these video charges to the states.
  prefs::videottrtpower.set(0);
  prefs::videoghostpower.set(0);

  const ObjectRef skip = button("btnPowSKIP");
  if (isLastLevel(level)) {
    scr_CannonMove::skip_power = kSkipOnLastLevel;
    // Its own picture, as the bar's template draws every button locked.
    skip->sprite()->show(skip->name());
    skip->sprite()->color = kDimmed;
    skip->child("label")->setActive(false);
    skip->child("qty_text")->setActive(false);
  } else {
    init_powers(scr_CannonMove::skip_power, skip, skip_gems);
  }
  if (const ObjectRef sticky = button("btnPowSticky"))
    init_powers(scr_CannonMove::sticky_power, sticky, sticky_gems);
}

void init_powers(int power_val, ObjectRef power, int gems) {
  const Ref<Sprite> look = power->sprite();
  look->color = kWhite;
  const ObjectRef label = power->child("label");
  const ObjectRef price = label->child("qty_text");
  const ObjectRef count = power->child("qty_text");

  look->show(power_val == kNotOffered ? "power-locked" : power->name());
  label->setActiveWithDescendants(power_val == kForSale || inEffect(power_val));
  price->setActive(power_val == kForSale);
  count->setActive(power_val > 0);
  if (power_val == kForSale) {
    label->sprite()->show("daimond-value");
    setNumber(price, gems);
  } else if (inEffect(power_val)) {
    label->sprite()->show("sml-done-icon");
  } else if (power_val > 0) {
    setNumber(count, power_val);
  }
}

void CannonPowers::powerTouchHandler(ObjectRef tapped) {
  // Each button, the state it changes, the in-play price and what a tap does.
  struct Row {
    std::string_view button;
    int& state;
    int price;
    void (CannonPowers::*onTap)(Tapped&);
  };
  const Row rows[] = {
      {"btnPowTRJ", scr_CannonMove::trj_power, trj_gems, &CannonPowers::tapTrajectory},
      {"btnPowMgt", scr_CannonMove::magnet_power, magnet_gems, &CannonPowers::tapMagnet},
      {"btnPowSticky", scr_CannonMove::sticky_power, sticky_gems, &CannonPowers::tapSticky},
      {"btnPowGZ", scr_CannonMove::ghost_power, ghost_gems, &CannonPowers::tapGhost},
      {"btnPowSKIP", scr_CannonMove::skip_power, skip_gems, &CannonPowers::tapSkip},
      {"btnPowTTR", scr_CannonMove::ttr_power, ttr_gems, &CannonPowers::tapRemove},
  };
  for (const Row& row : rows) {
    if (tapped->name() != row.button) continue;
    Tapped tap{tapped, row.state, row.price};
    (this->*row.onTap)(tap);
    return;
  }
}

void CannonPowers::feedback(ObjectRef tapped) {
  punchButton(tapped);
  owner().audio()->playOnce(a_BtnTap);
}

// With the gems, the same tap goes on to use what it bought.
void CannonPowers::buyOrShop(Tapped& tap) {
  if (canAfford(Currency::Gems, tap.price)) {
    spend(Currency::Gems, tap.price);
    tap.state = 1;
  } else {
    send(mainCamera(), "gpBuyPower", tap.button);
    tap.state = kAwaitingPurchase;
  }
}

// A power for sale is bought or sent for in the shop, and one not offered explains itself, each with a tap's
// feedback.
void CannonPowers::offerIfNotReady(Tapped& tap) {
  if (tap.state == kForSale) {
    feedback(tap.button);
    buyOrShop(tap);
  } else if (tap.state == kNotOffered) {
    feedback(tap.button);
    showLockedNote();
  }
}

void CannonPowers::tapTrajectory(Tapped& tap) {
  offerIfNotReady(tap);
  if (tap.state < 1) return;
  feedback(tap.button);
  TrajectoryStuff();
  tap.state = kUsed;
  init_powers(tap.state, tap.button, tap.price);
  powerGoalCheck("GP_TRJ_5");
}

// Its goal is counted by the effect.
void CannonPowers::tapMagnet(Tapped& tap) {
  offerIfNotReady(tap);
  if (tap.state < 1) return;
  feedback(tap.button);
  start(addMegnetCollider(), "addMegnetCollider");
  tap.state = kUsed;
  init_powers(tap.state, tap.button, tap.price);
}

void CannonPowers::tapSticky(Tapped& tap) {
  feedback(tap.button);
  if (tap.state == kForSale) {
    buyOrShop(tap);
  } else if (tap.state == kNotOffered) {
    showLockedNote();
  }
  if (tap.state < 1) return;
  start(stickTargetObjects(), "stickTargetObjects");
  tap.state = kUsed;
  init_powers(tap.state, tap.button, tap.price);
}

void CannonPowers::tapGhost(Tapped& tap) {
  if (cannon().powGZ) return;
  feedback(tap.button);
  if (tap.state == kForSale) {
    buyOrShop(tap);
  } else if (tap.state < 0) {
    showLockedNote();
  }
  if (tap.state >= 1) armGhostZombie();
}

void CannonPowers::tapSkip(Tapped& tap) {
  offerIfNotReady(tap);
  if (tap.state != 1) return;
  scr_CannonMove::allowTouch = scr_CannonMove::allowCannonMove = 0;
  feedback(tap.button);
  destroy(find("p_TTRInst(Clone)"));
  createSkipSaw();
  start(levelSkipStuff(), "levelSkipStuff");
  scr_CannonMove::allowCannonMove = 0;
  tap.state = kUsed;
  init_powers(tap.state, tap.button, tap.price);
  powerGoalCheck("GP_Skip_3");
}

void CannonPowers::tapRemove(Tapped& tap) {
  if (cannon().powTTR) return;
  std::vector<ObjectRef> weapons;
  for (const auto& marker : findAll<scr_KillingWeapons>()) weapons.push_back(marker->object());
  if (weapons.empty()) return showNoWeaponNote(tap.button);

  feedback(tap.button);
  if (tap.state == kForSale) {
    buyOrShop(tap);
  } else if (tap.state < 0) {
    showLockedNote();
  }
  if (tap.state < 1) return;
  start(WeaponsPowerBlinkAnim(std::move(weapons)));
  init_powers(tap.state, tap.button, tap.price);
  powerGoalCheck("GP_TTR_7");
  scr_CannonMove::powerCut = 1;
}

// The note resumes play through the shop's way back, which must not lead out of the level.
void CannonPowers::showLockedNote() {
  scr_CannonMove::allowTouch = scr_CannonMove::allowCannonMove = 0;
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
  if (const auto note = createAlert<s_notEnoughNote>()) {
    note->unit = "lockedPower";
    note->location = "lockedPower";
  }
}

void CannonPowers::showNoWeaponNote(ObjectRef tapped) {
  punchButton(tapped);
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
  if (const auto note = createAlert<s_notEnoughNote>()) {
    note->unit = "TTRAlert";
    note->location = "GamePlay";
    openPopup(note->object());
  }
}

void CannonPowers::powerGoalCheck(std::string_view goalName) {
  // One walk, so that an exact-power goal in an earlier slot decides whether a later any-power goal sees the
  // power as new.
  countGoals(
      [&](const goals& goal) -> std::optional<GoalGain> {
        if (goal.shortName == goalName) return GoalGain{};
        if (previousPower == goalName) return {};
        if (goal.shortName == "GP_Any_Power_2") return GoalGain{};
        if (goal.shortName != "GP_LC_Exact_Power_2") return {};
        previousPower = goalName;
        return GoalGain{.judgedAtLevelEnd = true};
      },
      GoalScope::Every);
}

}  // namespace game
