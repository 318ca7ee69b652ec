// The prize of one spin: paid at once, shown, and then the choice of buying, spinning again or going back.

#include "game/energy_goals/wheel_reward.h"

#include <array>

#include "game/energy_goals/goals.h"
#include "game/energy_goals/prize_wheel.h"
#include "game/energy_goals/spin_purchase.h"
#include "game/menus/lab_map_scroll.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"

namespace game {

REGISTER_COMPONENT(s_dailySpinReward);

namespace {

constexpr float kPrizeY = 0.63f;
constexpr float kNoPrizeY = 0.95f;
constexpr Vec3 kNoPrizeTextPlace{0, -1.37f, 0};
constexpr float kNoPrizeTextScale = 0.85f;  // two lines in the width of one
constexpr float kRaysTurn = 3;
constexpr float kBackdropZ = -5.6f;

struct Prize {
  std::string_view segment;
  std::string_view sprite;
  std::string_view text;
};

// The first field has to match the "Power_" names that ArrowCollisionCheck records. The amounts
// stand in the texts as well as in payPrize, so the two have to be changed together.
constexpr std::array kPrizes{
    Prize{"Power_1", "coins", "You Have Won 10 Coins."},
    Prize{"Power_2", "energy", "You Have Won 1 Energy."},
    Prize{"Power_3", "gems", "You Have Won 2 Gems."},
    Prize{"Power_0", "zombie", "Sorry,You Haven't Won Anything Today.\nPlease Try Next Time."},
};

constexpr int kPrizeCoins = 10;
constexpr int kPrizeGems = 2;

ObjectRef wheel() { return find("DailySpin_Root(Clone)"); }

}  // namespace

// Switches the waiting wheel on, which draws its next prize, or opens a new one if none is there.
// The cards for a prize and for a purchase both end here.
Routine returnToWheel(ObjectRef backdrop) {
  const ObjectRef spinner = wheel();
  if (!spinner) {
    openPopup("prefab/DailySpin_Root", kStacked);
    co_return;
  }
  spinner->get<DailySpinHandler>()->setEnabled(true);
  if (backdrop && backdrop->active()) {
    fadeTo(backdrop, 0, linear(kStacked));
    co_await seconds(kStacked);
    backdrop->setActive(false);
  }
  // Looked up again, because the wheel may have gone during the fade. Its close button was hidden
  // when the card came up.
  if (const ObjectRef spinner2 = wheel()) spinner2->child("btn_Close")->setActive(true);
}

s_dailySpinReward::s_dailySpinReward() {
  allow_click = false;
  onButton("btn_Buy", &s_dailySpinReward::buySpins);
  onButton("btn_spin", &s_dailySpinReward::backToWheel);
  onButton("btn_close", &s_dailySpinReward::backToWheel);
  onBackKey(&s_dailySpinReward::backToWheel);
}

void s_dailySpinReward::onStart() { start(opening(), "opening"); }

Routine s_dailySpinReward::opening() {
  setNumber(child("bg/btn_Buy/price_text"), prefs::dailySpinGems.get());
  setNumber(child("bg/btn_Buy/qty_text"), DailySpinHandler::SpinbuySlot);
  setNumber(child("bg/spin_stock/spin_text"), prefs::totalSpin.get());
  // Paid before the first wait, so the prize doesn't depend on the animation running to its end.
  payPrize();
  send(mainCamera(), "update_Data");
  co_await seconds(1);

  const ObjectRef rays = child("reward/rays");
  rays->setActive(true);
  rotateBy(rays, -360, {.time = kRaysTurn, .ease = Ease::Linear, .loop = Loop::Repeat});
  co_await seconds(0.5);
  // payPrize leaves "Power_0" standing for this check and clears the names of real prizes.
  // Clearing it now means the next spin can stop only on a fresh record.
  const bool nothing = DailySpinHandler::CurrentObject == "Power_0";
  if (nothing) DailySpinHandler::CurrentObject.clear();
  const float height = nothing ? kNoPrizeY : kPrizeY;
  moveTo(child("reward/reward_image"), {.y = height}, {.time = 0.5f, .ease = Ease::Linear, .local = true});
  moveTo(rays, {.y = height}, {.time = 0.5f, .ease = Ease::Linear, .local = true});
  co_await seconds(0.7);

  callBG();
  child("reward/reward_text")->setActive(true);
  checkDailySpinGoal();
  // Opened last: the buttons use the backdrop that callBG looks up.
  allow_click = true;
}

// Finds the prize by the name the pointer recorded, shows it and books it. The won amounts are
// kept in fields for checkDailySpinGoal. A name not in the table, such as an empty one, pays
// nothing.
void s_dailySpinReward::payPrize() {
  const auto prize = std::ranges::find(kPrizes, DailySpinHandler::CurrentObject, &Prize::segment);
  if (prize == kPrizes.end()) return;
  const ObjectRef image = child("reward/reward_image");
  const ObjectRef text = child("reward/reward_text");
  image->sprite()->show(prize->sprite);
  scaleTo(image, {.x = 1, .y = 1}, {.time = 1, .ease = Ease::OutBack});
  setText(text, std::string(prize->text));

  if (prize->segment == "Power_1") {
    earn(Currency::Coins, kPrizeCoins);
    wonCoins = kPrizeCoins;
  } else if (prize->segment == "Power_2") {
    changeBalance(Currency::Energy, 1);
  } else if (prize->segment == "Power_3") {
    changeBalance(Currency::Gems, kPrizeGems);
    wonGems = kPrizeGems;
  } else {
    // No prize, no rays: their sprite is switched off here, so opening() can still turn and move
    // them without a special case.
    child("reward/rays")->sprite()->setEnabled(false);
    text->setLocalPosition(kNoPrizeTextPlace);
    text->setLocalScale({kNoPrizeTextScale, kNoPrizeTextScale, 1});
    gotUnlucky = 1;
    return;
  }
  DailySpinHandler::CurrentObject.clear();
}

void s_dailySpinReward::callBG() {
  FB_BlackImage = sceneObject("otherScreen/FB_Black");
  if (FB_BlackImage) {
    FB_BlackImage->setLocalZ(kBackdropZ);
    showSheet(FB_BlackImage, 1, 0.5f);
  }
  const ObjectRef panel = child("bg");
  panel->setActive(true);
  openPopup(panel, kStacked);
}

// Has to run after payPrize, whose fields it reads. A spin that won coins adds 1 to
// "dailySpinCount" and 10 to "dailySpinCoin500", while the goals for gems and bad luck get
// nothing.
void s_dailySpinReward::checkDailySpinGoal() {
  const std::array<std::pair<std::string_view, int>, 4> amounts{{
      {"dailySpinCount", 1},
      {"unlucky7", gotUnlucky},
      {"gemsWinDailySpin", wonGems},
      {"dailySpinCoin500", wonCoins},
  }};
  countGoals(
      [&](const goals& goal) -> std::optional<GoalGain> {
        // A goal that has reached its limit gains no more.
        if (goal.currentValue >= goal.limit) return {};
        const auto rule =
            std::ranges::find(amounts, goal.shortName, &std::pair<std::string_view, int>::first);
        if (rule == amounts.end() || rule->second == 0) return {};
        return GoalGain{.amount = rule->second};
      },
      GoalScope::UntilOneCompletes);
}

// With enough gems a second card of the same prefab confirms the purchase, and the backdrop stays
// up for it. Otherwise the wheel closes too, the backdrop fades, and the shop is told to come back
// to the daily spin.
Routine s_dailySpinReward::buySpins() {
  closePopup(object(), kStacked);
  if (chargeForSpins()) {
    co_await seconds(kStacked);
    if (const ObjectRef confirmation = instantiate("prefab/dailySpinReward"))
      confirmation->add<s_spinPurchased>();
    s_menu_scroll::pop_up_Flag = true;
    co_return;
  }
  if (const ObjectRef spinner = wheel()) closePopup(spinner, kStacked);
  if (FB_BlackImage) {
    fadeTo(FB_BlackImage, 0, linear(kStacked));
    co_await seconds(kStacked);
    FB_BlackImage->setActive(false);
  }
  ShopDetails_Weapon::last_Screen = ShopRoute::DailySpin;
  send(mainCamera(), "OutOfGems", kStacked);
}

Routine s_dailySpinReward::backToWheel() {
  closePopup(object(), kStacked);
  co_await returnToWheel(FB_BlackImage);
}

}  // namespace game
