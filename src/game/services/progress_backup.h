#pragma once

#include <memory>

#include "game/common.h"

namespace game {

class GoalBackup;
class LevelBackup;

// Mirrors the player's progress in two files of the data folder, from which a new installation gets its
// balances and settings back. A failure is logged and never reaches the caller.
class CloudDataController : public Behaviour {
 public:
  CloudDataController();
  ~CloudDataController() override;

  void onStart() override;

  // Records a win, unless it is seasonal. Call it before "last_unlocked_level" is raised.
  void UpdateLevelData(int id, int state, int stars, int score, float playtime);
  void UpdateLevelDataOnFail();
  // The date is "ddMMyyyy".
  void UpdateGoalData(int id, const std::string& dateCompleted);

  // The restore: all of the level file's balances and settings, or none.
  void CheckFileAndUpdatePreferences();

  // These merge in the text of another device's backup file. Nothing delivers one so far.
  Routine CompareLocalStausWithCloudStatus_Level(std::string xmlData);
  Routine CompareLocalStausWithCloudStatus_Goal(std::string xmlData);

 private:
  // Each opens its file on first use.
  LevelBackup& levelFile();
  GoalBackup& goalFile();

  std::unique_ptr<LevelBackup> levelFile_;
  std::unique_ptr<GoalBackup> goalFile_;
};

// The main camera's.
Ref<CloudDataController> progressBackup();

}  // namespace game
