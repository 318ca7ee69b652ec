#pragma once

#include <string>
#include <vector>

#include "game/common.h"

// Whether a level end shows an interstitial, and on which levels the player is asked for a review. Wins and
// losses share one counter, so that about every second level end shows one.
namespace game {

// Reads the shared counter, advances it (100 is followed by 1) and returns what it read.
int advanceAdCounter();
// An even count is due an advert.
inline bool countDueForAd(int count) { return count % 2 == 0; }
// A lost level's share, from level 5 on: counts the loss and returns whether an advert is due when its panel
// goes.
bool countLossForAd(int level);

// Beside the level-complete panel, which calls showAD once for each win.
class s_CBlevelCompleted : public Behaviour {
 public:
  static inline const std::string kReview = "review";
  static inline const std::string kVideo = "Video";
  // What the panel's next action is to open first: empty, kReview, or kVideo once an advert was due.
  static inline std::string socialPopup;

  std::vector<int> RateSession;  // levels already asked about by this panel
  int levelNo = 0;
  bool showAd = false;  // the panel's close shows an advert

  void showAD();
  void ADFunc(std::string_view show);
  static bool isInternetAvailable();

  // The panel's close.
  void onDisable() override;

 private:
  // The win followed a boost or rescue video. The next level's power screen clears the preference before
  // this panel has gone, so the panel keeps its own note.
  bool wonAfterVideo_ = false;
};

}  // namespace game
