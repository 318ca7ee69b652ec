#pragma once

#include "game/ui/popup.h"

namespace game {

// The panel for the last level, "allLevelComplete(Clone)", shown in place of the level-complete panel. It
// has its own stars and reward, saves only the level's own row, and leads back to the lab or the map.
class s_allLevelComplete : public Popup {
 public:
  static constexpr float kScoreStepSeconds = 0.1f;

  int high_score = 0;
  int coins = 0;
  int gems = 0;
  int star_val = 1;
  int total_star = 0;

  s_allLevelComplete();
  void onStart() override;

 protected:
  bool takesBackKey() const override { return Popup::takesBackKey() && allow_click; }

 private:
  Routine open();
  void settleResults();
  void text_assign();
  void sayTheSeasonalLabIsDone();
  Routine starAnimation();
  Routine OnClose();
  Routine onMenuClick();
  Routine rate();
  Routine social(std::string message);
  void changeHighScoreImage(int check);

  int level_ = 0;
  int scoreOfWin_ = 0;
};

}  // namespace game
