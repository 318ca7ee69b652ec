/*
 * Runs the popup that refills energy. At start it either closes again, if energy is full, or lays
 * out its buttons and reads the prices that refillFor will charge. A refill that is paid for leads
 * to the refilled note, one that is not to the shop; the back button and a finished video leave
 * through close. The static lastScreen outlives the popup, and tells close, the shop and the
 * social login where to return.
 */
#include "game/energy_goals/energy_popup.h"

#include "game/energy_goals/energy_prefs.h"
#include "game/energy_goals/energy_refill.h"
#include "game/services/video_error.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/shop_prefs.h"
#include "game/social/login_notes.h"
#include "game/social/social_data.h"
#include "game/social/social_prefs.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(s_energy_pop_up);

namespace {

constexpr float kMenuWait = 0.5f;
constexpr float kFriendsSlide = 0.5f;
constexpr float kRewardWait = 0.5f;
// Without a video the two refills take its place.
constexpr Vec3 kCoinsWithoutVideo{2.32f, -0.47f, -0.5f};
constexpr Vec3 kGemsWithoutVideo{2.32f, -2.44f, -0.5f};

}  // namespace

s_energy_pop_up::s_energy_pop_up() {
  onButton("btn_back", &s_energy_pop_up::close);
  onButton("btn_refill", [this] { return refillFor(Currency::Gems); });
  onButton("btn_refill_coin", [this] { return refillFor(Currency::Coins); });
  onButton("FBbtn_askFriends", &s_energy_pop_up::askFriends);
  onButton("vedioBtn", &s_energy_pop_up::watchVideo);
  onBackKey(&s_energy_pop_up::close, kQuietAtOnce);
  listen("DisplayAskFriend", [] {});
}

void s_energy_pop_up::onStart() { start(becomeReady()); }

Routine s_energy_pop_up::becomeReady() {
  // With full energy the popup is put out of sight and its clicks are locked, then it leaves by
  // the ordinary close, so the screen it came from is still brought back.
  if (energyIsFull()) {
    allow_click = false;
    owner().setLocalPosition({kOffLeft, 0, 0});
    co_await close();
    co_return;
  }
  const ObjectRef videoButton = child("vedioBtn");
  videoButton->setActive(VideoOffer::available());
  // The button's own state is the test, so the two refills move only when it is really hidden.
  if (!videoButton->active()) {
    child("btn_refill_coin")->setLocalPosition(kCoinsWithoutVideo);
    child("btn_refill")->setLocalPosition(kGemsWithoutVideo);
  }
  setText(child("btn_refill/refill_text"), "Reload For ");
  // Kept in fields, so that the price charged is the one shown, even if the preference changes
  // while the popup is open.
  required_gems = prefs::energyGems.get();
  required_coins = prefs::energyCoins.get();
  setText(child("btn_refill_coin/txt_9"), fmt::format("+{}", required_coins));
  setText(child("btn_refill/txt_9"), fmt::format("+{}", required_gems));
}

Routine s_energy_pop_up::refillFor(Currency currency) {
  const int price = currency == Currency::Gems ? required_gems : required_coins;
  // Tested before anything is changed: on a shortfall the balance and the energy stay as they are,
  // and the shop takes over.
  if (!canAfford(currency, price)) co_return co_await sendShortToShop(object(), currency, "defined");
  changeBalance(currency, -price);
  fillEnergy();
  co_await showRefilled(object());
}

Routine s_energy_pop_up::askFriends() {
  if (!s_mainCamera::isInternetAvailable()) {
    s_FBConnectionError::openInstead(object(), "FBoutOfEnergy");
    co_return;
  }
  // Stored before the menu is told to ask. Once FBLoginSucFirst is set the text is empty; until
  // then it names the screen that the popup came from.
  prefs::NoEnergyLastScreen.set(prefs::FBLoginSucFirst.get() != 0 ? std::string()
                                                                  : std::string(storedName(lastScreen)));
  h_FBLoadData::FB_lastScreen = "NoLeftEnergy";
  sendOptional(sceneObject("menu"), "FB_Ask_For_Energy");
  // The social screens open their login page over the menus, and bring this popup back when it closes.
  if (find("FB_LoginPage")) closePopup(object(), kFriendsSlide);
  // Without a login page the popup stays open, and its buttons must answer again.
  allow_click = true;
}

void s_energy_pop_up::watchVideo() {
  // The video went away since the popup opened: an alert says so, and its OK brings a new popup.
  if (!VideoOffer::available()) return s_VideoError::openInstead(object(), "FBoutOfEnergy");
  // Locked until the video's end, and for good if it pays: the reward closes the popup.
  video_.show([this] { start(payVideoReward()); }, [this] { allow_click = true; });
}

Routine s_energy_pop_up::payVideoReward() {
  co_await seconds(kRewardWait);
  // The animation is given the new total, not the gain: with 1 point left it gets 1 + 3 = 4.
  menuHub()->EnerygPlusAnimation(s_mainCamera::energy + kVideoEnergy);
  co_await close();
}

// The address is passed because the return routines set lastScreen to None when they have used it.
Routine s_energy_pop_up::close() { co_await closeEnergyPopup(object(), &lastScreen, kMenuWait); }

}  // namespace game
