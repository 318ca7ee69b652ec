#include "game/results/bonus_power_popup.h"

#include <array>

#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_lifecycle.h"
#include "game/powers/power_catalogue.h"
#include "game/powers/power_emblem.h"
#include "game/powers/power_ids.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(k_BonusPopupScreenScript);

namespace {

constexpr float kWaitingAlpha = 0.5f;
constexpr float kClose = 0.5f;

// The gift's message takes two lines, so it sits a little lower than the announcement's.
constexpr Vec3 kMessagePlace{0, -1.45f, -0.1f};
constexpr Vec3 kButtonPlace{0, -2.55f, -0.1f};

// By draw: trajectory is one draw, magnet two, ghost and tap to remove one each.
constexpr std::array<k_BonusPopupScreenScript::Gift, 5> kGifts{{
    {power_id::kTrajectory,
     "To Help You Beat The Level We Have Added\nTrajectory Power For Free To Use On This Level."},
    {power_id::kMagnet,
     "To Help You Beat The Level We Have Added\nMagnet Power For Free To Use On This Level."},
    {power_id::kMagnet,
     "To Help You Beat The Level We Have Added\nMagnet Power For Free To Use On This Level."},
    {power_id::kGhost,
     "To Help You Beat The Level We Have Added\nGhost Power For Free To Use On This Level."},
    {power_id::kTapToRemove,
     "To Help You Beat The Level We Have Added\n'Tap To Remove' Power For Free To Use On This Level."},
}};

// The first level from which each further draw can come.
constexpr std::array kDrawsFrom{14, 24, 32, 40};

}  // namespace

int k_BonusPopupScreenScript::drawsOn(int level) {
  return 1 + static_cast<int>(std::ranges::count_if(kDrawsFrom, [level](int from) { return level >= from; }));
}

const k_BonusPopupScreenScript::Gift& k_BonusPopupScreenScript::giftFor(int draw) {
  return kGifts.at(draw - 1);
}

k_BonusPopupScreenScript::k_BonusPopupScreenScript() {
  allow_click = false;  // until the emblem is in colour
  onButton("btn_continue", &k_BonusPopupScreenScript::OnContinue);
  onBackKey(&k_BonusPopupScreenScript::OnContinue, kQuietAtOnce);
}

void k_BonusPopupScreenScript::onStart() {
  child("btn_continue")->sprite()->setAlpha(kWaitingAlpha);
  activePower = child("activePower");
  inActivePower = child("inactivePower");
  activePower->setActive(false);
  inActivePower->setActive(false);
  child("BG")->sprite()->show("main-bg");

  setText(child("title_text"), "Bonus Power");
  setText(child("btn_continue/btn_text"), "OK,GREAT");
  child("btn_continue")->setLocalPosition(kButtonPlace);
  child("msg_text")->setLocalPosition(kMessagePlace);

  const Gift& gift = giftFor(randomInt(1, drawsOn(currentLevel())));
  start(startAnimation(gift.powerId), "startAnimation");
  setText(child("msg_text"), std::string(gift.message));
  giveFreePower(gift.powerId);
}

Routine k_BonusPopupScreenScript::startAnimation(int power_no) {
  co_await revealPowerEmblem(object(), power_no, {.before = 0.3f}, "PowerUnlockScreen");
  allow_click = true;
  child("btn_continue")->sprite()->setAlpha(1);
}

// The power screen left the level to be built here, with the free power already in the cannon.
Routine k_BonusPopupScreenScript::OnContinue() {
  scr_MC_Play::clearOutcome();
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  prefs::last_played_level.set(currentLevel());
  beginLevel();
  closePopup(object(), kClose);
  co_return;
}

}  // namespace game
