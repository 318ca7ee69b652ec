// The reminders for an absent player, and their rewards.

#include <algorithm>

#include "game/services/notifications.h"
#include "game/services/reward_notice.h"
#include "game/shell/app_hub.h"
#include "game/shell/time_stamps.h"
#include "game/shell/wallet.h"

namespace game {

namespace {

// One row of the table below. The same row schedules the reminder and later recognises it, so what
// is paid is what was set up when it was scheduled.
struct Reminder {
  int days;
  std::string_view tag;
  int amount;
  Currency currency;
  std::string_view message;

  // Used in the callback data and, for coins and gems, in the banner too, as in "Here's 50 Free
  // Coins."
  std::string_view rewardType() const {
    return currency == Currency::Energy ? "ENERGY" : currency == Currency::Coins ? "Coins" : "Gems";
  }
  // This is how a returning reminder is matched to its row. Tag, amount and reward type together
  // must differ between rows, because the search takes the first match and the days are not part
  // of it.
  std::string data() const { return NotificationController::callbackData(tag, amount, rewardType()); }
};

constexpr Reminder kReminders[] = {
    {1, "GENERAL", 50, Currency::Coins,
     "Congrats! Your Daily Bonus Is Waiting For You. Return To Game & Collect It."},
    {7, "COMMON", 2, Currency::Gems,
     "You Haven't Played The Game For a Long Time! Come Back & Get FREE Rewards."},
    {14, "COMMON", 3, Currency::Gems,
     "We've Not Seen You Kill Some Zombies In 2 Weeks!  Even The Zombies Miss You!"},
    {21, "COMMON", 250, Currency::Coins,
     "Are You Scared Of The Zombies? Don't Accept Defeat! Let's Get Back In Action & Kill Some Zombies."},
    // Due when energy is full again. It pays nothing: the energy clock does.
    {0, "ENERGY", 1, Currency::Energy, "Your Energy Has Been Refilled. Let's Go & Play Grimsprawl!"},
};

void schedule(const Reminder& reminder, double delay) {
  NotificationController::Instance()->SetLocalNotification(delay, "Grimsprawl", reminder.message,
                                                           reminder.data());
}

void ResetNotification() { NotificationController::Instance()->CancelAllNotification(); }

}  // namespace

void s_mainCamera::notification_conditions() {
  // Old reminders go first, so each departure starts all the delays afresh and leaves no
  // duplicates.
  ResetNotification();
  for (const Reminder& reminder : kReminders) {
    if (reminder.currency != Currency::Energy) {
      schedule(reminder, reminder.days * kSecondsPerDay);
    } else if (energy < FullEnergy) {
      // The running period has StartTime seconds left, and each further point takes a whole
      // period. With 7 energy and 300 seconds left, that is 300 + 2 * 720 = 1740 seconds.
      schedule(reminder, StartTime + static_cast<float>(FullEnergy - energy - 1) * initialtimer);
    }
  }
}

bool s_mainCamera::checklocalnotification(bool launch) {
  const std::string data = NotificationController::Instance()->GetRewardData();
  // Done on every launch and return, reward or not, since the reminders still pending were meant
  // for an absent player.
  after(2, ResetNotification);

  // The data comes from a file, so only what the game itself schedules is believed.
  const Reminder* reminder = std::ranges::find(kReminders, data, &Reminder::data);
  // Data that matches no row pays nothing, and the caller may then count the return as a session.
  if (reminder == std::end(kReminders)) return false;

  if (reminder->currency == Currency::Energy) {
    refreshCounters();
    start(notifyUser("Congratulations!", "Your Energy Has Been Refilled.\nLet's Go & Play Grimsprawl!",
                     launch));
  } else {
    changeBalance(reminder->currency, reminder->amount);
    start(notifyUser("Free Prize Won!",
                     fmt::format("Grimsprawl Is Glad To See You!\nHere's {} Free {}.", reminder->amount,
                                 reminder->rewardType()),
                     launch));
  }
  return true;
}

// The texts are taken by value because the routine can outlive the caller's temporaries while it
// waits.
Routine s_mainCamera::notifyUser(std::string title, std::string message, bool launch) {
  if (launch) co_await seconds(1.5);
  const auto notice = instantiate("prefab/notify_pop_up")->get<s_notification_Popup>();
  // The notice copies both texts onto the banner in its onStart, so they must be in place by then.
  notice->title = std::move(title);
  notice->message = std::move(message);
}

}  // namespace game
