// The end of a won level: its reference score, the bonus phase and the way to the result panel.

#include "game/contraptions/obstacle.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/scoring.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/social/social_handler.h"

namespace game {

namespace {

constexpr int kFirstBonusLevel = 6;
constexpr int kMostForShortShow = 5;  // zombies left
constexpr float kSecondsPerBonusShot = 0.5f;
constexpr float kLongShowExtraSeconds = 5;

constexpr IntPreference BtnTTCCount{"BtnTTCCount"};  // times the skip hint has been shown
constexpr int kSkipHintShowings = 3;
constexpr Vec3 kSkipHintPlace{0, -4.3f, -6.5f};  // before the show's rays, cannon and bodies

// What a good player would score: half the kills by the head, and most of the obstacles touched.
int referenceScore(int par) {
  // With a par of 3, 12 allowed zombies and 10 obstacles, 2 head kills give 3000, 1 other kill
  // 750, 9 spared zombies 27000, and 7 touches are added at kPoints each. The obstacle share
  // rounds down.
  const int headKills = (par + 1) / 2;
  const int obstaclesTouched = scr_MC_Play::TOTALOBSTACLES * 75 / 100;
  return headKills * 1500 + (par - headKills) * 750 + (scr_MC_Play::ALLOWED_ZOMBIE - par) * 3000 +
         obstaclesTouched * TouchReward::kPoints;
}

ObjectRef makeSkipHintIfDue() {
  // The count rises with each showing, so from the fourth bonus phase on the result is empty.
  if (BtnTTCCount.get() >= kSkipHintShowings) return {};
  BtnTTCCount.set(BtnTTCCount.get() + 1);
  return instantiate("LC_Objects/Others/p_BonusTTC");
}

// The cannon fires the zombies that are left, for show.
Routine playBonusPhase() {
  const ObjectRef hint = makeSkipHintIfDue();
  // Read once, so the choice of show and the wait both rest on the count before the cannon starts
  // firing.
  const int zombies = scr_CannonMove::TotalZombies;
  if (zombies > 0) {
    const bool longShow = zombies > kMostForShortShow;
    const ObjectRef plainCannon = find("p_Cannon(Clone)");
    moveTo(hint, {.y = kSkipHintPlace.y}, {.time = 0.5f, .ease = Ease::Linear, .delay = longShow ? 2.0f : 0});
    send(plainCannon ? plainCannon : find("p_Cannon"),
         longShow ? "bonusZombieAnimation1" : "bonusZombieAnimation2");
    // Five zombies take 2.5 seconds; six take 3 plus the 5 extra of the long show.
    co_await seconds(zombies * kSecondsPerBonusShot + (longShow ? kLongShowExtraSeconds : 0));
  }
  // Checked again after the wait, since skipping the show destroys the hint. With no zombies left
  // there was no slide, and this alone puts it in place.
  if (hint) hint->setPosition(kSkipHintPlace);
}

ObjectRef resultPanel() {
  const ObjectRef menu = sceneObject("menu");
  if (const ObjectRef panel = menu->findChild("level_completed")) return panel;
  const ObjectRef panel = instantiate("level_completed");
  if (panel) {
    panel->setParent(menu);
    // The lookup above goes by this name, so without it the next call would make a second panel.
    panel->setName("level_completed");
  }
  return panel;
}

}  // namespace

int currentPar() {
  const auto& pars = inSeasonalLab() ? s_mainCamera::mlist_zombieSpecialEdition : s_mainCamera::mlist_zombie;
  // Pars are listed from index 0, so level 1 of an ordinary lab reads entry 0. Seasonal levels are
  // numbered on from specialModeLevel, which is taken off first.
  const int index = currentLevel() - (inSeasonalLab() ? SocialHandler::specialModeLevel : 0) - 1;
  if (index < 0 || index >= std::ssize(pars)) throw Error("level {} has no par", currentLevel());
  return pars[index].zombieCount;
}

Routine scr_MC_Play::levelComplete() {
  if (level_complete_called != kNotWon) co_return;
  level_complete_called = kBonusPhase;
  // From here targetsLeft() is 0, so whatever asks targetsRemain() treats play as over during the
  // bonus phase.
  markWon();
  maxScore += referenceScore(currentPar());
  if (power_state::inEffect(scr_CannonMove::magnet_power)) destroy(find("p_MgtSound(Clone)0"));

  if (scr_CannonMove::skip_power == power_state::kUsed || currentLevel() < kFirstBonusLevel) {
    // Under a pause menu the state is left alone, and the panel then does not open from here.
    if (!pauseMenuIsUp()) Pause_active = kRunning;
  } else {
    co_await playBonusPhase();
  }
  // Otherwise the panel waits for a tap, or for play to resume.
  if (Pause_active == kRunning) callLCPopUps();
}

void scr_MC_Play::completeLevel() {
  const Ref<scr_MC_Play> controller = findFirst<scr_MC_Play>();
  if (!controller) {
    logError("no level controller to end the level");
    return;
  }
  // The name is what stopLevelCompletion() uses to stop the routine.
  controller->start(levelComplete(), "levelComplete");
}

void scr_MC_Play::stopLevelCompletion() {
  if (const Ref<scr_MC_Play> controller = findFirst<scr_MC_Play>()) controller->stop("levelComplete");
}

void completeLevelIfWon() {
  if (scr_MC_Play::levelWon()) scr_MC_Play::completeLevel();
}

void scr_MC_Play::skipBonusPhase() {
  destroy(find("BonusSettingObject"));
  callLCPopUps();
}

void scr_MC_Play::callLCPopUps() {
  // A skip does not stop levelComplete(), which may still arrive here when its wait ends. Moving
  // on from kBonusPhase lets only the first caller through, so the zombies are paid for once.
  if (level_complete_called != kBonusPhase) return;
  level_complete_called = kPanelRequested;
  destroy(find("p_BonusTTC(Clone)"));
  addPoints(scr_CannonMove::TotalZombies * bonusPerZombie());

  const ObjectRef panel = resultPanel();
  if (!panel) return;
  panel->setActiveWithDescendants(true);
  panel->forEachBehaviour([](Behaviour& behaviour) { behaviour.setEnabled(true); });
  send(panel, "init_levelComplete");
}

// The rate itself grows with the number left: 3 zombies are worth 3300 each, 9900 together.
int bonusPerZombie() { return scr_CannonMove::TotalZombies * 100 + 3000; }

}  // namespace game
