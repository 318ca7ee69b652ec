// The confirmation of bought spins, and the hint that offers them when none are left.

#include "game/energy_goals/spin_purchase.h"

#include "game/energy_goals/prize_wheel.h"
#include "game/energy_goals/wheel_reward.h"
#include "game/menus/lab_map_scroll.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(s_spinPurchased);
REGISTER_COMPONENT(s_0_spin_popup);

namespace {

constexpr Vec3 kGiftOffset{0.15f, 0.63f, 0};
constexpr Vec3 kMessagePlace{0, -1.8f, -0.3f};
constexpr float kRaysY = 0.63f;
constexpr float kBackdropZ = -5.5f;
constexpr Vec2 kHintPlace{-3.24f, -2.69f};
constexpr Vec3 kHintArrow{0, -1.8f, -0.5f};
constexpr float kMessageScale = 1.4f;  // on a card shown at 0.6

}  // namespace

// With too few gems nothing changes and the answer is false. The spins go only into the store; a
// wheel that is already open has to read prefs::totalSpin again, as its touch_handler and
// activate() do.
bool chargeForSpins() {
  const int price = prefs::dailySpinGems.get();
  if (!canAfford(Currency::Gems, price)) return false;
  changeBalance(Currency::Gems, -price);
  send(mainCamera(), "update_Data");
  prefs::totalSpin.add(DailySpinHandler::SpinbuySlot);
  return true;
}

// Locked from the start, since the buttons must not close the card before opening() has finished
// building it.
s_spinPurchased::s_spinPurchased() {
  allow_click = false;
  onButton("got_spin", &s_spinPurchased::gotSpins);
  onButton("btn_close", &s_spinPurchased::gotSpins);
  onBackKey(&s_spinPurchased::gotSpins);
}

void s_spinPurchased::onStart() { start(opening(), "opening"); }

Routine s_spinPurchased::opening() {
  send(mainCamera(), "spendGems", prefs::dailySpinGems.get());
  setNumber(child("bg/spin_stock/spin_text"), prefs::totalSpin.get());
  // The wheel must not take touches under the card. returnToWheel switches it on again.
  if (const ObjectRef wheel = find("DailySpin_Root(Clone)"))
    wheel->get<DailySpinHandler>()->setEnabled(false);

  setText(child("bg/title"), "Congratulations");
  const ObjectRef image = child("reward/reward_image");
  image->sprite()->show("gift-box");
  image->setLocalPosition(image->localPosition() + kGiftOffset);
  const ObjectRef text = child("reward/reward_text");
  // Hidden while the gift grows, and shown only after the panel is in and the text has its place.
  text->setActive(false);
  scaleTo(image, {.x = 1, .y = 1}, {.time = 1, .ease = Ease::OutBack});
  co_await seconds(1);

  setText(text, fmt::format("You Have Successfully Purchased {} Spins", DailySpinHandler::SpinbuySlot));
  const ObjectRef rays = child("reward/rays");
  rays->setActive(true);
  rays->setLocalPosition({0, kRaysY, 0});
  rotateBy(rays, -360, {.time = 3, .ease = Ease::Linear, .loop = Loop::Repeat});
  const ObjectRef panel = child("bg");
  // Put to the right before it is made active, so that it doesn't flash up in its resting place
  // before openPopup brings it in.
  panel->setLocalPosition({kOffRight, panel->localPosition().y, panel->localPosition().z});
  co_await seconds(0.7);

  panel->setActive(true);
  FB_blackImage = sceneObject("otherScreen/FB_Black");
  // After a purchase on the reward card the backdrop is still up and is left alone. After one on
  // the wheel CheckForAvailbleSpin has hidden it, so it is faded in here.
  if (!FB_blackImage->active()) {
    showSheet(FB_blackImage, 1, 0.5f);
    FB_blackImage->setLocalZ(kBackdropZ);
  }
  openPopup(panel, kStacked);
  // The card is the same prefab as the reward's, so the buttons for buying and spinning are taken
  // off it. "got_spin" comes back once the message stands.
  for (const char* part : {"got_spin", "bg/btn_spin", "bg/btn_Buy"}) child(part)->setActive(false);
  co_await seconds(0.5);

  text->setLocalPosition(kMessagePlace);
  text->setActive(true);
  child("got_spin")->setActive(true);
  allow_click = true;
}

// Closes the card first, then lets returnToWheel fade the backdrop and switch the wheel on, which
// makes it read the new spin count.
Routine s_spinPurchased::gotSpins() {
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  co_await returnToWheel(FB_blackImage);
}

void s_0_spin_popup::onStart() { start(opening()); }

// Fills the shared instruction card that the wheel took from the pool and scaled down.
Routine s_0_spin_popup::opening() {
  owner().child("sprite")->sprite()->show("instructions");
  owner().setXY(kHintPlace);
  const ObjectRef card = owner().childAt(0);
  const ObjectRef message = card->child("message_text");
  setText(message,
          fmt::format("{} Spins For {} Gems", DailySpinHandler::SpinbuySlot, prefs::dailySpinGems.get()));
  // 1.4 on a card at 0.6 shows the text at 0.84 of its usual size.
  message->setLocalScale({kMessageScale, kMessageScale, 1});
  // The arrow bobs by itself.
  const ObjectRef arrow = card->child("redArrow");
  arrow->sprite()->show("wheel-arrow");
  arrow->setLocalPosition(kHintArrow);
  // Nothing here waits, but without this the function would be no coroutine and would have to
  // return a Routine of its own.
  co_return;
}

}  // namespace game
