#pragma once

#include "game/services/video_offer.h"
#include "game/ui/popup.h"

namespace game {

// The runs of good wins that ask for a review, kept in memory only: starsInaRaw by the lab map, the others by
// the win panel. Counts a win of `level` with `stars` into them, and says whether it asks. Once a level has
// been lost in this run of the app, every win starts them again, unless the win run had already asked.
struct ReviewRuns {
  int& starsInaRaw;     // three-star wins in a row above level 15
  int& levelsInARaw;    // wins from level 20 on; 100 once they asked for a review
  int& continuousStar;  // 1 once five three-star wins in a row asked for one
};
bool countWinIntoRuns(ReviewRuns runs, int level, int stars);

// The panel that ends a won level, "menu/level_completed". It is made at the first win and reused for
// every later one; "init_levelComplete" opens it, once for each win.
class s_level_completed : public Popup {
 public:
  static constexpr float kScoreStepSeconds = 0.01f;

  int high_score = 0;  // the stored best before this win; 0 if never won
  int coins = 0;       // this win's reward
  int gems = 0;
  int star_val = 1;
  int total_star = 0;      // stored before this win; 0 on a first clear
  float current_Time = 0;  // this win's play time
  int episod1Score = 0;    // the first lab's score, for a goal
  bool episod_unlocked = false;
  bool hiScoreFlag = false;        // a stored best was there to beat
  bool condition_checked = false;  // a review is due at the next Next
  int lessGorePopupShowed = 0;
  int levelsInARaw = 0;  // see ReviewRuns
  int continuousStar = 0;
  bool isVieoEndCalled = false;  // the panel's video has paid

  s_level_completed();
  void onEnable() override;

 protected:
  bool takesBackKey() const override;
  void rearm() override { allow_click = true; }

 private:
  // Opening: level_completed.cpp.
  Routine init_levelComplete();
  Routine continue_animation();
  Routine starAnimation();
  void reassignData();
  void settleResults(int level);
  void computeStars();
  void text_assign(int level);
  bool beatStoredBest() const { return hiScoreFlag && high_score < scoreOfWin_; }

  // Rewards: level_completed_rewards.cpp.
  void giveEnergyPoint(int level);
  void payReward(int level);
  void offerVideo(int level);
  void watchVideo();
  void VideoEndEvent();
  Routine StartCoinAnimation(int from, int to);

  // Ways out: level_completed_buttons.cpp.
  void listenToButtons();
  void beforeButton();
  Routine onNextCall();
  Routine onRetryCall();
  Routine onHomeCall();
  Routine onCloseCall();
  Routine callEpisodeUnlock();
  Routine callhalloweCompleted();
  Routine callRateUs();
  Routine defaultCase();
  Routine callLessGorePopUp();
  Routine openShop();
  void GC_Collect();
  void checkConditions(int level);
  Routine popupsFlow();

  VideoOffer video_{this};
  int level_ = 0;       // the level won
  int scoreOfWin_ = 0;  // its score, kept after the level is cleared
};

}  // namespace game
