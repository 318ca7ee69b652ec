#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/common.h"
#include "game/energy_goals/goals.h"
#include "platform/clock.h"

namespace game {

class Database;

// A level's par.
struct zombie_count {
  int level_id = 0;
  int zombieCount = 0;
};

// A pack's prices: position k is the price at k times 10 per cent off.
struct inapp_discount {
  int id = 0;
  std::array<float, 9> discount_val{};
};

// The app hub: it starts the game, and keeps the balances, the database and the energy clock.
class s_mainCamera : public Behaviour {
 public:
  static constexpr int FullEnergy = 10;
  static constexpr float initialtimer = 720;  // seconds to an energy point
  static constexpr int lastLevel = 160;
  static constexpr int CURRENTVERSIONCODE = 33;

  // Change these through wallet.h.
  static inline float Coins = 0;
  static inline float Gems = 0;
  static inline int energy = 0;
  static inline float StartTime = 0;  // seconds until the next energy point

  static std::unique_ptr<Database> dbcon;
  static inline std::vector<goals> mlist_notCompletedGoals;  // the four active goals
  static inline std::vector<zombie_count> mlist_zombie;
  static inline std::vector<zombie_count> mlist_zombieSpecialEdition;
  static inline std::vector<inapp_discount> mlist_inappPricesCoins;
  static inline std::vector<inapp_discount> mlist_inappPricesGems;
  static inline std::vector<inapp_discount> mlist_inappPricesZombies;
  static inline std::vector<int> Weapon_LNO;  // levels that offer no power for a video

  static inline int increase_count = 1;      // whether the next return may count as a session
  static inline bool applaunch = false;      // the first session of this run was counted
  static inline bool isGoogleAds = false;    // the player left for a sign-in, so the return is no session
  static inline int google_btn_pressed = 0;  // a sign-in from the menu is pending

  static bool isInternetAvailable();
  // Begins a new energy period now.
  static void ReadSavedTime();

  ObjectRef MainScreen;  // the lab map

  s_mainCamera();
  void onStart() override;
  void onAppPause() override;
  void onAppResume() override;
  void onAppQuit() override;

 private:
  // Start-up and the goal hooks: app_hub.cpp.
  void setUpFirstLaunch();
  void loadData(bool firstLaunch);
  void attach_scripts();
  void collectCoins(int amount);
  void spendCoins(int amount);
  void spendGems(int amount);
  Routine restoreUnlocks(int levelsReached);

  // app_hub_energy.cpp
  void runClock(Routine clock);
  void stopClock();
  Routine setServerTime();
  Routine ReadServerTime();
  Routine CallTimer();

  // app_hub_sessions.cpp
  void manage_session(bool fromNotification);
  void reviewGamePopup();
  // Tells the player that a sign-in begun from the menu has failed.
  Routine GPGS_TimeoutCalled();

  // app_hub_reminders.cpp
  void notification_conditions();
  // Pays the reward of the reminder that brought the player back. Returns whether one did.
  bool checklocalnotification(bool launch);
  Routine notifyUser(std::string title, std::string message, bool launch);

  bool gameStarted = false;
  std::optional<platform::Instant> pausedAt_;
};

}  // namespace game
