#pragma once

// What a win writes to the level's row and the progress keys. The level-complete panel and the last level's
// panel share the row; only the first opens levels and sums labs.
namespace game {

// A level's row as the win finds it.
struct StoredResult {
  int totalRetry = 0;
  int bestScore = 0;
  float longestTime = 0;  // seconds
  float bestTime = 0;     // the shortest; 0 before the first win
  int stars = 0;          // 0 before the first win
};

// What the row becomes: nothing in it ever gets worse, and levelTime keeps the longest win.
struct SavedResult {
  int stars = 0;
  int score = 0;
  float longestTime = 0;
  float bestTime = 0;
};

// The row of the level table in use; a missing row reads as never won.
StoredResult readStoredResult(int level);
SavedResult mergeResult(const StoredResult& stored, int stars, int score, float playTime);
// Writes the row, and the backup of it outside the seasonal lab.
void saveResult(int level, const SavedResult& result);

// Opens the next level, unless the level ends a lab whose next lab is still locked: then the lab unlock
// opens it later.
void unlockNextLevel(int level);

struct LabSums {
  int lab = 0;  // the one summed
  int stars = 0;
  int score = 0;
};
// Sums the lab that s_menu::episod_no names and stores its stars, then makes it the level's lab.
LabSums storeLabSums(int level);

// After the first clear of the first lab's last level: readies the map to play the second lab's unlock, and
// returns true. Also notes when the player first reached the end of the second lab.
bool prepareLabUnlock(int level);

}  // namespace game
