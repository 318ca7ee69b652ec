/*
 * Offers another chance in a level for a video or for gems, and leads a refusal to the loss panel.
 * Both ways of paying meet in videoResponce, which writes the grant to the preferences, tells the
 * cannon and closes the popup. The derived classes change the gift, the grant and what follows a
 * failed video through overrides. `chance_given` lets one grant through, and `closing_` marks an
 * offer that is on its way out, so that onUpdate leaves it alone.
 */
#include "game/services/rescue_offer.h"

#include "game/menus/settings_popup.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/results/leave_level.h"
#include "game/services/rewarded_video.h"
#include "game/services/video_error.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"

namespace game {

REGISTER_COMPONENT(s_secondChanceVideo_0);
REGISTER_COMPONENT(s_secondChanceVideo_1);
REGISTER_COMPONENT(s_secondChanceVideo);

namespace {

constexpr float kShopDelay = 0.3f;
constexpr float kGrantDelay = 0.3f;
constexpr float kBackKeyWait = 0.5f;

ObjectRef shopContainer() { return sceneObject("otherScreen/inapp"); }

}  // namespace

// Looks for the plain cannon first, then for the one nested in the wheeled object. An empty result
// also counts as the end of the level in levelHasEnded.
ObjectRef levelCannon() {
  if (const ObjectRef plain = find("p_Cannon(Clone)")) return plain;
  const ObjectRef wheeled = find("p_Cannon3Root(Clone)");
  return wheeled ? wheeled->findChild("p_Cannon3/p_Cannon") : ObjectRef{};
}

RescueOffer::RescueOffer(Press gemsPress) {
  // Locked until onStart has prepared the face, so that no early tap can start a payment.
  allow_click = false;
  onButton("btn_yes", &RescueOffer::watchVideo);
  onButton("btn_shopyes", &RescueOffer::payGems, gemsPress);
  onButton("btn_no", &RescueOffer::giveUp);
  onBackKey(&RescueOffer::giveUpByBackKey, kQuietAtOnce);
  listen("UpdateGemsValue", &RescueOffer::UpdateGemsValue);
}

void RescueOffer::load(const Fields& fields) {
  fields.read("bg_sound", bg_sound);
  fields.read("required_gems", required_gems);
}

void RescueOffer::onStart() {
  prepare();
  allow_click = true;
  if (!bg_sound.empty() && s_SettingScreen::sound_status == 1) owner().audio()->playOnce(bg_sound);
}

void RescueOffer::onUpdate() {
  // The offer must not outlive its level, nor stand over a panel that the level opened meanwhile.
  if (!closing_ && !chance_given && levelHasEnded()) {
    // Set before closing, so that the next updates do not close the popup again while it is still
    // there.
    closing_ = true;
    allow_click = false;
    closePopup(object(), kStacked);
    return;
  }
  Popup::onUpdate();
}

void RescueOffer::prepare() {
  setAmount(child("coin-value/watchVideoText"), balanceOf(Currency::Gems));
  // With no video to watch, the gem button is the only way to accept and takes the place for a
  // single button.
  if (!VideoOffer::available()) {
    child("btn_yes")->setActive(false);
    child("btn_shopyes")->setLocalPosition(soleButtonPlace());
  }
  chooseGift();
}

bool RescueOffer::levelHasEnded() const {
  return !inLevel() || !scr_MC_Play::targetsRemain() ||
         scr_MC_Play::level_complete_called != scr_MC_Play::kNotWon || !levelCannon();
}

void RescueOffer::UpdateGemsValue() {
  allow_click = true;
  // The older face has no balance.
  if (const ObjectRef balance = child("coin-value/watchVideoText"))
    setAmount(balance, balanceOf(Currency::Gems));
}

Routine RescueOffer::watchVideo() {
  owner().audio()->stop();
  owner().audio()->setEnabled(false);
  if (levelHasEnded()) co_return;
  // If the hook returns true, the offer has been replaced and this routine must end. If it returns
  // false, the video is still asked for, and a failure then arrives through videoNotWatched.
  if (!VideoOffer::available() && leaveForMissingVideo()) {
    closing_ = true;
    co_return;
  }
  video_.show([this] { VideoEndEvent(); }, [this] { videoNotWatched(); });
}

void RescueOffer::VideoEndEvent() {
  // exchange returns the old value, so the first call passes and a repeated report of the video's
  // end is dropped.
  if (std::exchange(isVieoEndCalled, true)) return;
  prefs::videogatrescueorboost.set(1);
  start(videoResponce());
}

Routine RescueOffer::payGems() {
  // Tested before the balance is touched: a level that is already over must not cost gems.
  if (levelHasEnded()) co_return;
  if (canAfford(Currency::Gems, required_gems)) {
    changeBalance(Currency::Gems, -required_gems);
    co_await videoResponce();
    co_return;
  }
  co_await seconds(kShopDelay);
  prefs::shopVisit_Type.set("defined");
  // A trade left behind by another screen must not be finished by this visit.
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
  sendOptional(mainCamera(), "OutOfGems", kOpenOrdinary);
  shopOpened();
}

void RescueOffer::shopOpened() { start(waitOutShop(), "waitOutShop"); }

// The shop calls UpdateGemsValue as it closes. Should it not, its going away is enough.
Routine RescueOffer::waitOutShop() {
  co_await nextTick();
  while (shopContainer() && shopContainer()->active() && !allow_click) co_await nextTick();
  // If UpdateGemsValue has already run, taps are unlocked and nothing is left to do. An offer that
  // is closing must not take taps again.
  if (!allow_click && !closing_) UpdateGemsValue();
}

Routine RescueOffer::videoResponce() {
  // The video and the gem button both lead here, and only the first to arrive gets the grant.
  if (std::exchange(chance_given, true)) co_return;
  closing_ = true;
  // The level may have ended while the video played. The offer then closes without writing a grant
  // that could carry over into another level.
  if (levelHasEnded()) {
    closePopup(object(), kStacked);
    co_return;
  }
  writeGrant();
  if (const ObjectRef cannon = levelCannon()) cannon->get<scr_CannonMove>()->WatchVideoUpdate();
  co_await seconds(grantCloseDelay());
  closePopup(object(), kStacked);
  co_await seconds(0.5);
}

float RescueOffer::grantCloseDelay() const { return kGrantDelay; }

Routine RescueOffer::giveUp() {
  // A failed video may give the older offer up while it is already on its way out.
  if (std::exchange(closing_, true)) co_return;
  owner().audio()->stop();
  closePopup(object(), kStacked);
  co_await openLossPanel();
}

Routine RescueOffer::giveUpByBackKey() {
  // Set first because onUpdate keeps running during the wait below, and would close the popup
  // itself once it saw the level ended.
  closing_ = true;
  allow_click = false;
  owner().audio()->setEnabled(false);
  dropLostLevel();
  co_await seconds(kBackKeyWait);
  closePopup(object(), kStacked);
  co_await openLossPanel();
}

void s_secondChanceVideo_0::writeGrant() { prefs::RescueVideoZombie.set(2); }

void s_secondChanceVideo_1::chooseGift() {
  // If entry 4 is unlocked, the gift stays as it was set up. Otherwise the ghost gives way to a
  // power and "+3" zombies: the magnet if entry 2 is exactly 1, the trajectory for any other
  // value.
  if (prefs::power_unlocked[4].get() != 0) return;
  isGhostPower = false;
  child("gift/GhostZombie")->setActive(false);
  const bool magnet = prefs::power_unlocked[2].get() == 1;
  child("gift/MagnetPower")->setActive(magnet);
  child("gift/TrajectoryPower")->setActive(!magnet);
  setText(child("gift/Zombietext"), "+3");
}

void s_secondChanceVideo_1::writeGrant() {
  // Follows the gift that chooseGift left on show: 2 zombies and a ghost, or 3 and another power.
  // Writing the 0 matters too, for it clears a ghost left over from an earlier grant.
  prefs::RescueVideoZombie.set(isGhostPower ? 2 : 3);
  prefs::RescueVideoGhostZombie.set(isGhostPower ? 1 : 0);
  if (!isGhostPower) prefs::isOtherPowerCalled.set(1);
}

// Its gem button does not click.
s_secondChanceVideo::s_secondChanceVideo() : s_secondChanceVideo_0(Press{.sound = false}) {
  required_gems = 3;
}

// Every failed video gives it up, whoever showed it. Keyed to the object: the behaviour's own key belongs to
// the video that it shows itself.
void s_secondChanceVideo::onEnable() {
  AdMobController::OnAdVideoFailed.subscribe(&owner(), [self = Ref(this)] {
    if (self) self->videoNotWatched();
  });
}

// The key has to be the same `&owner()` as in onEnable, or the handler would stay subscribed.
void s_secondChanceVideo::onDisable() { AdMobController::OnAdVideoFailed.unsubscribe(&owner()); }

bool s_secondChanceVideo::leaveForMissingVideo() {
  logInfo("Ads : s_secondChanceVideo 1 : no video to show");
  s_VideoError::openInstead(object(), "SecondChance");
  // Makes watchVideo stop, since the error popup has taken this one's place.
  return true;
}

void s_secondChanceVideo::videoNotWatched() {
  // A failure can come in by the event and by the callback given to `video_.show`. Once the offer
  // is closing, after a refusal or a grant, neither may open the loss panel.
  if (closing()) return;
  logInfo("Ads : s_secondChanceVideo 1 : the video failed");
  allow_click = true;
  start(giveUp());
}

// Unlocks at once instead of starting waitOutShop, so this offer does not depend on the shop's
// call to take taps again.
void s_secondChanceVideo::shopOpened() { allow_click = true; }

}  // namespace game
