/*
 * Schedules reminders on the device, with their delay moved out of the night, and hands back the
 * data of a due one. A delay in seconds passes through setTime, which looks at the local hour in
 * which it would end and shifts it by whole hours; schedule then turns it into an instant. Both
 * controllers work on the same device reminders and differ in the night they apply.
 */
#include "game/services/notifications.h"

#include "game/shell/time_stamps.h"
#include "platform/device.h"

namespace game {

REGISTER_COMPONENT(NotificationController);
REGISTER_COMPONENT(NotificationControllerOld);

namespace {

struct Night {
  int firstHour;
  int morningHour;

  int hoursUntilMorning(int hour) const {
    // The hours before midnight: with a night from 21 to 9, hour 22 gives 24 + 9 - 22 = 11. Hour 3
    // falls through to the next line and gives 6, while hours 9 to 20 give 0 there. Minutes are
    // kept, so 22:40 becomes 9:40.
    if (hour >= firstHour) return 24 + morningHour - hour;
    return std::max(0, morningHour - hour);
  }
};

constexpr Night kNight{.firstHour = 21, .morningHour = 9};
constexpr Night kShortNight{.firstHour = 23, .morningHour = 7};

Instant dueIn(double delay) {
  return deviceNow() + std::chrono::round<Instant::duration>(std::chrono::duration<double>(delay));
}

void schedule(double delay, std::string_view title, std::string_view message, std::string data) {
  platform::device().reminders().schedule(
      {dueIn(delay), std::string(title), std::string(message), std::move(data)});
}

std::string takeRewardData() {
  const auto reminder = platform::device().reminders().takeDue(deviceNow());
  return reminder ? reminder->data : std::string(NotificationController::kNoReward);
}

}  // namespace

std::string NotificationController::callbackData(std::string_view tag, int reward,
                                                 std::string_view rewardType) {
  return fmt::format("{}|{}|{}", tag, reward, rewardType);
}

double NotificationController::setTime(double timeToRun, bool isChangeTime) {
  const int hour = localHour(dueIn(timeToRun));
  // Hour 21 shifts by -1 and hour 22 by -2, both into the hour of 20. From 23 on the reminder goes
  // to the morning even with `isChangeTime`.
  const bool backToEvening = isChangeTime && (hour == kNight.firstHour || hour == kNight.firstHour + 1);
  const int shift = backToEvening ? kNight.firstHour - 1 - hour : kNight.hoursUntilMorning(hour);
  return timeToRun + shift * kSecondsPerHour;
}

void NotificationController::SetLocalNotification(double timeInSeconds, std::string_view title,
                                                  std::string_view message, std::string data) {
  // `isChangeTime` keeps its default of false, so a reminder set here is put off but not brought
  // forward.
  schedule(setTime(timeInSeconds), title, message, std::move(data));
}

void NotificationController::CancelAllNotification() { platform::device().reminders().cancelAll(); }

std::string NotificationController::GetRewardData() { return takeRewardData(); }

float NotificationControllerOld::setTime(int timeToRun) {
  const int shift = kShortNight.hoursUntilMorning(localHour(dueIn(timeToRun)));
  return static_cast<float>(timeToRun + shift * kSecondsPerHour);
}

void NotificationControllerOld::onCreate() {
  if (!instance) instance = this;
  // Taken once, at creation, and kept: the getters can then be asked repeatedly and give the same
  // answer.
  rewardData_ = takeRewardData();
}

void NotificationControllerOld::setNotification(float timeInSeconds, std::string_view title,
                                                std::string_view message, std::string data) {
  schedule(setTime(static_cast<int>(timeInSeconds)), title, message, std::move(data));
}

}  // namespace game
