#pragma once

#include "game/ui/popup.h"

namespace game {

// The panel over a lost level: its score, three zombies that mourn it, and the ways on. A new one is made
// from "prefab/level_failed" for every loss.
class s_level_failed : public Popup {
 public:
  static inline int resetConditions = 0;  // 1 once a loss in this run of the app broke the runs of good wins

  int next_status = 0;           // of the next level's row: 1 when it is open
  bool episod_unlocked = false;  // the loss has made the next lab's unlock due
  bool ShowAd = false;           // an interstitial follows when the panel goes

  s_level_failed();
  void onEnable() override;
  void onStart() override;
  void onDisable() override { showDueAdvert(); }
  void onDestroy() override { showDueAdvert(); }

  // Counts the loss towards the help for a player who is stuck, and offers it.
  void CheckNumberOfRetry();

 private:
  Routine openPanel();
  void closingSteps();
  void showDueAdvert();
  void fillTexts();
  void showNextButtonByRule();
  Routine countLoss();

  Routine close();
  Routine retry();
  Routine home();
  Routine next();
  Routine shop();
  Routine friends();

  Routine play_animation();
  void showZombie(int number);
  void hideZombie(int number);
  Routine mourn();
};

// Whether a screen is open that opens the loss panel anew when it gives the level back: the pause menu, its
// settings, its question and the shop. A panel made meanwhile withdraws.
bool lossPanelMustWait();

// What a loss records, also while its panel waits. `level` is the lost one.
namespace loss_records {
// Stores the sum of the stars of the level's lab.
void storeLabStars(int level);
// Clears the progress of an unfinished "3stars" goal.
void resetThreeStarGoal();
// Whether the loss of the furthest level of a lab makes the next lab's unlock due; if so, marks it.
bool markLabUnlockIfDue(int level);
// The status column of the level's row, 0 when there is none.
int levelStatus(int level);
// Notes the level that the player is stuck on.
void markStuckLevel(int level);
}  // namespace loss_records

}  // namespace game
