// The level-complete panel's opening: results, stars, the slide in, and the count of the score.

#include "game/results/level_completed.h"

#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/results/ad_schedule.h"
#include "game/results/level_goals.h"
#include "game/results/level_save.h"
#include "game/results/result_show.h"
#include "game/results/run_of_losses.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/social/social_data.h"
#include "game/social/social_facade.h"
#include "game/social/social_handler.h"
#include "game/social/social_prefs.h"
#include "game/ui/labels.h"

namespace game {
namespace {

// Takes a won level from the end of play to a panel that can be tapped. init_levelComplete accepts
// the win once, works out, stores and pays the result while the panel waits off screen, and slides
// it in. continue_animation then unlocks the panel, checks the goals and starts the stars and the
// score count; it starts directly, or by message when a brag screen comes between. The steps share
// allow_click: the animations take false as a sign that the panel is being left. reassignData
// skips all of this and draws the end state.
constexpr float kPercentForThreeStars = 90;
constexpr Vec3 kWaitingPlace{kOffRight, 0.15f, -5};
constexpr Vec3 kParkedForLastLevel{kOffRight, 0, -3.5f};
constexpr Vec3 kEnergyImagePlace{1.4f, -1.053391f, 0};
constexpr float kArrowBob = -0.3f;
constexpr std::string_view kAllLevelsPanel = "prefab/allLevelComplete";

constexpr IntPreference NumberOfBrag{"NumberOfBrag"};  // the best friend's level last bragged about passing
constexpr int kFirstBraggedLevel = 13;

bool showsEnergyPoint(int level) { return inSeasonalLab() || level > kLastFreeLevel; }

// The brag screen that a first clear earns a logged-in player: the one for a friend it took the player past,
// else the one for getting ahead of them all, once each time the best of them moves on. Empty for none.
std::string_view friendBrag(int level, bool firstClear) {
  if (!firstClear || level < kFirstBraggedLevel || inSeasonalLab() || prefs::bragEnabledFB.get() != 1)
    return {};
  if (!s_mainCamera::isInternetAvailable() || !fbModule::userLoggedIn()) return {};
  // A brag screen still open would swallow the message, and the panel would wait for ever.
  if (const auto frame = h_FBLoadData::instance(); !frame || frame->isAhead_Friend) return {};
  int best = 0;
  for (const fbModule::FacebookFriendsData& entry : fbModule::data) {
    // The list may hold the player's own entry, which would otherwise count as a friend at this
    // level.
    if (entry.id == fbModule::me) continue;
    if (entry.level == level) return "Facebook_Brag_Friend";
    best = std::max(best, entry.level);
  }
  // With friends at 15 and 18, a first clear of level 20 finds best at 18, brags if NumberOfBrag
  // is below 18, and stores 18. A first clear of 21 then stays silent until the best friend behind
  // the player reaches 19. A friend above the level also silences it.
  if (best == 0 || best >= level || best <= NumberOfBrag.get()) return {};
  NumberOfBrag.set(best);
  return "Facebook_AllBrag_Friend";
}

}  // namespace

REGISTER_COMPONENT(s_level_completed);

s_level_completed::s_level_completed() {
  allow_click = false;
  listen("init_levelComplete", &s_level_completed::init_levelComplete);
  listen("reassignData", &s_level_completed::reassignData);
  listen("continue_animation", &s_level_completed::continue_animation);
  listenToButtons();
}

void s_level_completed::onEnable() {
  if (const ObjectRef banner = find("banner1")) banner->setActive(false);
  destroy(find("p_TTRInst(Clone)"));
  child("btn_FB_Friend")->setActive(false);
  // level_ may still hold the previous win here, so the current level is asked. offerVideo raises
  // its stored limit to level + 1, and a second enabling at the same level offers nothing new.
  offerVideo(currentLevel());
  isVieoEndCalled = false;
}

bool s_level_completed::takesBackKey() const { return Popup::takesBackKey() && allow_click; }

Routine s_level_completed::init_levelComplete() {
  // Whoever asks, a win opens the panel once.
  if (scr_MC_Play::level_complete_called != scr_MC_Play::kPanelRequested) co_return;
  // Moved on before the first wait, so a second message finds kPanelShown and ends at once.
  scr_MC_Play::level_complete_called = scr_MC_Play::kPanelShown;
  allow_click = false;
  hiScoreFlag = false;
  condition_checked = false;
  // Kept as copies because the buttons clear the level, and onNextCall moves the current level on
  // while it still needs the one that was won.
  level_ = currentLevel();
  scoreOfWin_ = scr_MC_Play::newScore;
  // The opener switched every child on, these too.
  child("btn_FB_Friend")->setActive(false);
  child("banner1")->setActive(false);

  // After the last level another panel takes over, and none of the steps below run.
  if (level_ == s_mainCamera::lastLevel) {
    instantiate(kAllLevelsPanel);
    owner().setLocalPosition(kParkedForLastLevel);
    owner().setActive(false);
    co_return;
  }

  // Only ever raised, so replaying an earlier seasonal level does not take the player back.
  if (inSeasonalLab() && prefs::last_played_level.get() < level_ + 1)
    prefs::last_played_level.set(level_ + 1);
  episod_unlocked = false;
  if (level_ > 1) destroy(owner().findChild("arrow"));
  if (!showsEnergyPoint(level_)) child("reward_image/energy_image")->setActive(false);

  scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
  scr_CannonMove::allowTouch = 0;
  scr_MC_Play::markWon();
  owner().setPosition(kWaitingPlace);
  resetStars(object());
  hideBadge(child("FB_Share_Score"));
  current_Time = static_cast<float>(gameTime()) - scr_CannonMove::levelStartTime;
  if (prefs::lastFailedlevel.get() != 0) prefs::lastFailedlevel.set(0);
  endRunOfLosses();
  // The count-up starts from nothing, written as every other amount is.
  setAmount(child("score_image/score"), 0);
  setAmount(child("high_score_image/high_score"), 0);

  // The order matters: settleResults stores star_val, payReward needs star_val and the total_star
  // that settleResults read, and text_assign shows the coins that payReward set.
  computeStars();
  giveEnergyPoint(level_);
  settleResults(level_);
  payReward(level_);
  checkConditions(level_);
  text_assign(level_);
  co_await seconds(0.7);

  openPopup(object(), kOpenOrdinary);
  co_await seconds(0.5);
  // total_star still holds the stars stored before this win, so 0 means a first clear.
  if (const std::string_view brag = friendBrag(level_, total_star == 0); !brag.empty()) {
    // The brag screen's close goes on with the rest of the opening.
    send(sceneObject("menu"), brag);
    co_return;
  }
  start(continue_animation(), "continue_animation");
}

void s_level_completed::computeStars() {
  // With 10 zombies allowed and 4 left, 6 were used. If par is 6, that gives 3 stars whatever the
  // score; any other count is judged by the score's share of maxScore.
  const int used = scr_MC_Play::ALLOWED_ZOMBIE - scr_CannonMove::TotalZombies;
  star_val =
      used == currentPar() ? 3 : starsByPercent(scoreOfWin_, scr_MC_Play::maxScore, kPercentForThreeStars);
}

void s_level_completed::settleResults(int level) {
  // Read before saveResult writes, so that high_score and total_star keep describing the time
  // before this win. beatStoredBest and the first-clear tests depend on that.
  const StoredResult stored = readStoredResult(level);
  high_score = stored.bestScore;
  total_star = stored.stars;
  // A first win has no best to beat: 5000 points over a stored 0 earn no badge, over 4000 they do,
  // and over an equal 5000 they do not.
  hiScoreFlag = high_score > 0;
  const SavedResult saved = mergeResult(stored, star_val, scoreOfWin_, current_Time);
  // From here on the field holds the longest time of the merged result, which may come from an
  // earlier win.
  current_Time = saved.longestTime;
  saveResult(level, saved);
  unlockNextLevel(level);
  const LabSums sums = storeLabSums(level);
  if (sums.lab == 1) episod1Score = sums.score;
  if (!inSeasonalLab()) episod_unlocked = prepareLabUnlock(level);
}

void s_level_completed::text_assign(int level) {
  setAmount(child("reward_image/coin_image/coin_text"), coins);
  setAmount(child("reward_image/gems_image/gems_text"), gems);
  child("reward_image/gems_image")->setActive(false);
  const ObjectRef energy = child("reward_image/energy_image");
  energy->setLocalPosition(kEnergyImagePlace);
  // Whether the image is on was settled by showsEnergyPoint in init_levelComplete, so that step
  // has to come first.
  if (energy->active()) setText(energy->child("energy_text"), "+1");

  const ObjectRef message = child("message2");
  if (star_val < 3) {
    // The counterpart of the par rule in computeStars: 10 allowed and a par of 6 ask for 4 left.
    const int spare = scr_MC_Play::ALLOWED_ZOMBIE - currentPar();
    setText(message, fmt::format("Complete Level With {} Zombies Left To Get 3 Stars.", spare));
  } else {
    message->setActive(false);
  }
  if (power_state::inEffect(scr_CannonMove::skip_power)) setText(message, "");

  // If specialModeLevel were 200, level 203 would be shown as level 3.
  const int shown = inSeasonalLab() ? level - SocialHandler::specialModeLevel : level;
  setText(child("complete_text"), fmt::format("Level {} Completed", shown));
}

Routine s_level_completed::continue_animation() {
  get<s_CBlevelCompleted>()->showAD();
  checkLevelEndGoals({.level = level_,
                      .stars = star_val,
                      .storedStars = total_star,
                      .beatStoredBest = beatStoredBest(),
                      .score = scoreOfWin_,
                      .labOneStars = prefs::episod_star[1].get(),
                      .labOneScore = episod1Score,
                      .zombiesAllowed = scr_MC_Play::ALLOWED_ZOMBIE,
                      .zombiesLeft = scr_CannonMove::TotalZombies,
                      .targets = scr_MC_Play::TOTALTARGETS,
                      .zombieTypes = &scr_MC_Play::zombieTypes});
  co_await seconds(0.2);
  // Must be true before starAnimation starts, since its steps go on only while it is.
  allow_click = true;
  playOwnSound(child("audio_object"));
  co_await seconds(0.3);
  start(starAnimation(), "starAnimation");

  // The arrow serves level 1 alone. The panel is reused, so once a later win has destroyed the
  // arrow, a replay of level 1 finds none.
  if (const ObjectRef arrow = owner().findChild("arrow"); arrow && !arrow->doomed()) {
    arrow->setActive(true);
    if (const auto pulse = child("btn_next")->animator()) pulse->stop();
    moveBy(arrow, {0, kArrowBob, 0}, {.time = 0.8f, .ease = Ease::Linear, .loop = Loop::PingPong});
  }
}

Routine s_level_completed::starAnimation() {
  const StillOpen open = [this] { return allow_click; };
  owner().audio()->playOnce("score-count");
  // Runs beside the stars as its own routine; only the stars are waited for.
  start(countScore(child("score_image/score"), child("high_score_image/high_score"), scoreOfWin_, high_score,
                   kScoreStepSeconds, open),
        "score_counter");
  co_await showStars(object(), star_val, open);
  // Asked again after the wait, because a button may have locked the panel while the stars were
  // showing.
  if (!beatStoredBest() || !open()) co_return;
  co_await showNewBest(object(), child("FB_Share_Score"), {.grow = 0.2f, .settle = 0.3f}, open);
}

// Puts a returning panel in its final state from the kept star_val and scores, without counting,
// storing or paying again.
void s_level_completed::reassignData() {
  allow_click = true;
  drawStars(object(), star_val);
  if (beatStoredBest()) drawBadge(child("FB_Share_Score"));
}

}  // namespace game
