#pragma once

#include "game/common.h"
#include "game/shell/singleton.h"

namespace game {

// Schedules the reminders that call an absent player back, and knows which of them did.
class NotificationController : public Singleton<NotificationController> {
 public:
  static constexpr std::string_view kNoReward = "NA";

  // "GENERAL|50|Coins"
  static std::string callbackData(std::string_view tag, int reward, std::string_view rewardType);
  // Moves a delay in seconds out of the night, by whole hours: on to 9 in the morning, or with `isChangeTime`
  // back to 8 in the evening if that is at most two hours.
  static double setTime(double timeToRun, bool isChangeTime = false);

  void SetLocalNotification(double timeInSeconds, std::string_view title, std::string_view message,
                            std::string data);
  void CancelAllNotification();
  // The callback data of the reminder that brought the player back, once; otherwise kNoReward.
  std::string GetRewardData();
};

// The earlier scheduler, whose night lasts from 23 to 7. Nothing uses it.
class NotificationControllerOld : public Behaviour {
 public:
  static inline Ref<NotificationControllerOld> instance;

  static float setTime(int timeToRun);

  void onCreate() override;
  void setNotification(float timeInSeconds, std::string_view title, std::string_view message,
                       std::string data);
  bool checkStartedFromNotification() const { return rewardData_ != NotificationController::kNoReward; }
  const std::string& getRewardData() const { return rewardData_; }

 private:
  std::string rewardData_;
};

}  // namespace game
