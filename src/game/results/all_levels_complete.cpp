/*
 * Settles and shows the end of the last level. open() works out stars, reward and save first, and
 * only then slides the panel in, so what the player sees is already stored. Its steps hand results
 * on through members: star_val feeds the save and the reward, coins and gems feed the texts,
 * high_score feeds the animation. allow_click ties the rest together, as it admits the back key
 * and tells the running animations that the panel is still in use. The close and menu routines
 * clear it first and then leave through the shared exits.
 */
#include "game/results/all_levels_complete.h"

#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/seasonal_prompt.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_lifecycle.h"
#include "game/powers/power_screen.h"
#include "game/results/leave_level.h"
#include "game/results/level_rewards.h"
#include "game/results/level_save.h"
#include "game/results/result_show.h"
#include "game/results/run_of_losses.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/shop_counters.h"
#include "game/social/login_notes.h"
#include "game/social/social_data.h"
#include "game/social/social_handler.h"
#include "game/ui/labels.h"
#include "game/ui/store_links.h"
#include "platform/device.h"

namespace game {
namespace {

constexpr IntPreference allLevelCompletedCount{"allLevelCompletedCount"};  // 1 once it has opened
constexpr IntPreference threeStarCount_episod{"3starCount_episod_{}"};     // gems paid in that lab
constexpr float kPercentForThreeStars = 85;
constexpr float kSocialSlide = 0.2f;
constexpr float kSocialSlideTo = -20;
constexpr int kPostAccepted = 1;
constexpr int kPostRefused = 0;

}  // namespace

REGISTER_COMPONENT(s_allLevelComplete);

s_allLevelComplete::s_allLevelComplete() {
  // open() sets this once the panel has slid in; until then takesBackKey() refuses the back key.
  allow_click = false;
  // The button waits 0.6 s before OnClose(), while the back key goes straight to it. From tap to
  // level grid that makes 0.6 + 0.6 + 0.5 = 1.7 s, against 1.1 s for the key.
  onButton("btn_close",
           [this]() -> Routine {
             scr_MC_Play::level_complete_called = scr_MC_Play::kNotWon;
             co_await seconds(0.6);
             co_await OnClose();
           },
           {.wait = 0});
  onButton("btn_menu", &s_allLevelComplete::onMenuClick, {.wait = 0});
  onButton("btn_rate", &s_allLevelComplete::rate);
  onButton("btn_FB_Friend", [this] { return social("FBLevelComplete"); });
  onButton("btn_FB_All_Brag", [this] { return social("Facebook_FinalComp_Brag_FR"); });
  onBackKey([this]() -> Routine {
    scr_MC_Play::level_complete_called = scr_MC_Play::kNotWon;
    co_await OnClose();
  });
  listen("changeHighScoreImage", &s_allLevelComplete::changeHighScoreImage);
}

void s_allLevelComplete::onStart() { start(open(), "open"); }

// The answer to a high-score post: 1 marks it posted, 0 offers it again; the badge takes taps either way.
void s_allLevelComplete::changeHighScoreImage(int check) {
  const ObjectRef badge = child("FB_Share_Score");
  badge->collider()->setEnabled(true);
  // Any other answer leaves the mark as it was, but the badge has its collider back by then.
  if (check != kPostAccepted && check != kPostRefused) return;
  const ObjectRef mark = badge->child("innerarrow");
  mark->sprite()->show(check == kPostAccepted ? "new-best-accept" : "new-best-arrow");
  // The mark belongs to a drawn badge; with no new best there is none to mark.
  mark->setActive(badge->sprite()->enabled());
}

Routine s_allLevelComplete::open() {
  destroy(find("p_TTRInst(Clone)"));
  // Level and score are copied before the first wait, so that the save and the score count later
  // on use the win as it stood here.
  level_ = currentLevel();
  scoreOfWin_ = scr_MC_Play::newScore;
  // The flag is written at the very end of open(), so later openings pass this block over. Should
  // the app end in between, the block runs again at the next win.
  if (allLevelCompletedCount.get() == 0 && !inSeasonalLab()) {
    prefs::last_unlocked_level.set(s_mainCamera::lastLevel);
    resetShopCounters();
  }
  owner().audio()->stop();
  // Paused before the wait and not after it, so that play does not go on for the 1.5 s until the
  // panel is prepared.
  scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
  scr_CannonMove::allowTouch = 0;
  co_await seconds(1.5);

  scr_MC_Play::markWon();
  endRunOfLosses();
  // Must come before settleResults() and text_assign(), which both read star_val. With a maxScore
  // of 10000, the 85 percent mark lies at 8500.
  star_val = starsByPercent(scoreOfWin_, scr_MC_Play::maxScore, kPercentForThreeStars);
  if (star_val >= 2) giveBackEnergyPoint();
  hideBadge(child("FB_Share_Score"));
  settleResults();
  text_assign();
  // The status goes from 0 to 1 before the gift opens, so a later win finds 1 and opens no second
  // gift from here.
  if (prefs::episod_status[kSeasonalLab].get() == 0) {
    prefs::episod_status[kSeasonalLab].set(1);
    openSeasonalGift();
  }
  co_await seconds(0.5);

  resetStars(object());
  openPopup(object(), kOpenOrdinary);
  co_await seconds(0.7);

  playOwnSound(object());
  // Must be true before starAnimation() starts, which reads false as a panel that is closing and
  // would skip the new best.
  allow_click = true;
  start(starAnimation(), "starAnimation");
  allLevelCompletedCount.set(1);
}

// The reward is credited with the save, so that no end of the app between the two can lose it.
void s_allLevelComplete::settleResults() {
  // The old row is read before saveResult() overwrites it. high_score and total_star therefore
  // hold what stood before this win, which is what the reward and the new-best test compare with.
  const StoredResult stored = readStoredResult(level_);
  high_score = stored.bestScore;
  total_star = stored.stars;
  const float playTime = static_cast<float>(gameTime()) - scr_CannonMove::levelStartTime;
  saveResult(level_, mergeResult(stored, star_val, scoreOfWin_, playTime));

  coins = 0;
  gems = 0;
  // The reward is for a level whose stored row had no stars yet. On a replay coins and gems stay
  // 0, and the panel shows 0 for both.
  if (total_star == 0) {
    const auto gemsInLab = threeStarCount_episod[s_menu::episod_no];
    const LastLevelReward reward = lastLevelReward(star_val, gemsInLab.get());
    coins = reward.coins;
    gems = reward.gems;
    // Rises by one for a reward that holds gems, however many there are; the count is kept per lab
    // and goes into the next lastLevelReward() there.
    if (gems > 0) gemsInLab.add(1);
  }
  earn(Currency::Coins, coins);
  prefs::gemsEarned.add(gems);
  prefs::coinsEarned.add(coins);
  changeBalance(Currency::Gems, gems);
}

void s_allLevelComplete::text_assign() {
  setAmount(child("reward/coin_text"), coins);
  setAmount(child("reward/gems_text"), gems);
  // The same limit as for giveBackEnergyPoint() in open(), so the two must change together: two or
  // three stars show +1, one star shows -1.
  setText(child("reward/energy_text"), star_val >= 2 ? "+1" : "-1");
  if (inSeasonalLab()) sayTheSeasonalLabIsDone();
}

// The seasonal lab ends with words of its own, and no brag to friends.
void s_allLevelComplete::sayTheSeasonalLabIsDone() {
  setText(child("title_text"), "Congratulations, Halloween Mode Completed!");
  setText(child("text_back/text_3"), "Please Share And Review Game!");
  setText(child("text_back_2")->childAt(0),
          "Stay Tuned With Grimsprawl and Keep Playing.\nWe'll Keep Adding More Levels To Make Your Holidays "
          "Special.");
  child("btn_FB_All_Brag")->setActive(false);
}

Routine s_allLevelComplete::starAnimation() {
  // Asked again after each stage, since the player may close the panel while the stars are still
  // coming in.
  const StillOpen open = [this] { return allow_click; };
  owner().audio()->playOnce("score-count");
  start(countScore(child("score/score_text"), child("highScore/highscore_text"), scoreOfWin_, high_score,
                   kScoreStepSeconds, open),
        "score_counter");
  co_await showStars(object(), star_val, open);
  // A first win has no earlier score to beat, and an equal score is no new best: with 4000 stored,
  // a win of 4000 stops here and 4001 goes on.
  if (high_score == 0 || high_score >= scoreOfWin_ || !open()) co_return;
  co_await showNewBest(object(), child("FB_Share_Score"), {.grow = 0.9f, .settle = 0.8f}, open);
}

// The level is cleared here because leaveToLevelGrid() does not do it. The flag goes down first,
// so the back key cannot start a second close during the waits.
Routine s_allLevelComplete::OnClose() {
  allow_click = false;
  clearLevel();
  co_await seconds(0.6);
  s_levelPower::markLeft();
  co_await seconds(0.5);
  leaveToLevelGrid(object());
}

Routine s_allLevelComplete::onMenuClick() {
  allow_click = false;
  endRunOfLosses();
  s_menu_scroll::menu_flag = true;
  co_await seconds(0.6);
  clearLevel();
  co_await seconds(0.5);
  s_levelPower::markLeft();
  co_await seconds(0.5);
  s_menu::episod_rays = true;
  leaveToLabMap(object());
}

Routine s_allLevelComplete::rate() {
  if (!s_mainCamera::isInternetAvailable() || storeMissing(SocialHandler::RateUrl)) {
    co_await stepAsideForAlert(object(), ShopRoute::AllLevelsCompleted);
    co_return;
  }
  // The panel stays up while the store page is open, so it has to take taps when the player comes
  // back.
  allow_click = true;
  platform::device().links().open(SocialHandler::RateUrl);
}

// The friends and brag buttons. Offline the panel steps aside, and the connection note brings it back.
Routine s_allLevelComplete::social(std::string message) {
  if (!s_mainCamera::isInternetAvailable()) {
    s_FBConnectionError::lastPopUp = "allLevelComplete";
    moveTo(object(), {.x = kSocialSlideTo}, linear(kSocialSlide));
    openAlert<s_FBConnectionError>(kStacked);
    co_return;
  }
  // Set before the message goes out, so that whatever the message opens already finds it.
  h_FBLoadData::FB_lastScreen = "FinallevelComplete";
  send(sceneObject("menu"), message);
  // The brag's login page opens over the panel, which takes taps again when it closes.
  if (message == "FBLevelComplete") co_return;
  // The friends button has returned above with allow_click untouched; the brag gets it back here.
  co_await seconds(0.5);
  allow_click = true;
}

}  // namespace game
