/*
 * Keeps the state of the running level, its HUD references and its pausing. Targets add themselves
 * to a count, first kills lower it, and reaching zero turns the outcome to won. The outcome and
 * the count are file-local, so other code has to go through the static calls, which keep the two
 * consistent. init_gameplay() must have found the audio source before shared sounds can be heard.
 */
#include "game/play/level_controller.h"

#include <array>

#include "game/play/cannon.h"
#include "game/play/scoring.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/ui/buttons.h"
#include "game/ui/presenter.h"

namespace game {

REGISTER_COMPONENT(scr_MC_Play);

namespace {

// In the order of CommonSound.
constexpr std::array ac_CommonSounds{
    "ZombieObjectCollide",
    "WoodenCollide",
    "WoodenStickCollide",
    "MetalCollide",
    "WheelRolling",
    "Zombie Scream/ZombieScreamSpike",
    "Zombie Scream/ZombieScreamCut",
    "Zombie Scream/ZombieGirlKill",
    "Zombie Scream/ZombieScreamSpike-Gore",
    "Zombie Scream/ZombieScreamCut-Gore",
    "Zombie Scream/ZombieGirlKill-Gore",
};

// The running level's outcome and its zombiTarget; see scr_MC_Play::outcome.
scr_MC_Play::Outcome s_outcome = scr_MC_Play::Outcome::kPlaying;
// Can stay above 0 after a loss, so read it through targetsLeft(), which also checks the outcome.
int s_zombiTarget = 0;

// A shade wider than the view, so that no edge shows.
constexpr float kBackdropWidthPerAspect = 18.3f / 1.775f;
constexpr float kStripHeight = 1.3f;

bool couldFire() {
  // Unlike the pause button, the back key counts a pack in use when its last zombie is on its way.
  const bool zombiesLeft = scr_CannonMove::TotalZombies > 0 || scr_CannonMove::packInUse();
  return inLevel() && scr_MC_Play::targetsRemain() && scr_CannonMove::allowTouch == 1 &&
         scr_MC_Play::Pause_active == scr_MC_Play::kRunning && zombiesLeft;
}

void showBackdrop(ObjectRef sheet, const std::string& picture, float height) {
  sheet->sprite()->show(picture);
  // The width follows the screen's shape: an aspect of 1.775 gives 18.3 units, and a wider screen
  // proportionally more.
  sheet->sprite()->size = Vec2(camera().aspect() * kBackdropWidthPerAspect, height);
}

}  // namespace

// A value beyond the table makes at() throw rather than read past its end.
std::string_view clipOf(CommonSound sound) { return ac_CommonSounds.at(static_cast<size_t>(sound)); }

scr_MC_Play::scr_MC_Play() {
  listen("init_gameplay", &scr_MC_Play::init_gameplay);
  listen("setBackGrounds", &scr_MC_Play::setBackGrounds);
  listen("scoreTimer", refreshScoreText);
  listen("updateData", &scr_MC_Play::updateData);
}

// The back key skips in the bonus phase and pauses during play. It is asked for last in each
// condition, so it is not taken when neither applies.
void scr_MC_Play::onUpdate() {
  if (level_complete_called == kBonusPhase) {
    // The tap or key that answers the pause menu must not skip as well.
    if (!pauseMenuIsUp() && (input().touch(TouchPhase::Ended) || input().takeBackKey())) skipBonusPhase();
  } else if (couldFire() && input().takeBackKey()) {
    pauseLevel();
  }
}

void scr_MC_Play::onDestroy() {
  // These statics outlive the component, so they are reset here for the next controller to start
  // from zero.
  clearOutcome();
  newScore = maxScore = 0;
}

scr_MC_Play::Outcome scr_MC_Play::outcome() { return s_outcome; }

int scr_MC_Play::targetsLeft() { return s_outcome == Outcome::kPlaying ? s_zombiTarget : 0; }

void scr_MC_Play::clearOutcome() {
  s_outcome = Outcome::kPlaying;
  s_zombiTarget = 0;
}

void scr_MC_Play::countTarget() {
  if (s_outcome == Outcome::kPlaying) ++s_zombiTarget;
}

void scr_MC_Play::uncountTarget() {
  // The check for zero keeps the count from going negative, which lowerTarget() could never bring
  // to a win.
  if (s_outcome == Outcome::kPlaying && s_zombiTarget > 0) --s_zombiTarget;
}

void scr_MC_Play::lowerTarget() {
  // Kills after the level is decided change nothing, so a lost level cannot turn into a won one.
  // Going from 2 to 1 plays on; from 1 to 0 wins, and the outcome is set before the text is
  // refreshed.
  if (!targetsRemain()) return;
  if (--s_zombiTarget == 0) s_outcome = Outcome::kWon;
  refreshTargetText();
}

void scr_MC_Play::markWon() {
  s_outcome = Outcome::kWon;
  s_zombiTarget = 0;
}

// Leaves the count as it is; targetsLeft() reports 0 from now on because the outcome is no longer
// kPlaying.
void scr_MC_Play::markLost() { s_outcome = Outcome::kLost; }

void scr_MC_Play::playCommonSounds(CommonSound sound, float volume) {
  if (targetsRemain() && audioSource) audioSource->playOnce(clipOf(sound), volume);
}

void scr_MC_Play::init_gameplay() {
  const ObjectRef hud = levelHud();
  txtMScore = hud->findDescendant("Score")->text();
  txtMTarget = hud->findDescendant("Targets")->text();
  audioSource = get<AudioSource>();
}

void scr_MC_Play::setBackGrounds() {
  const int lab = currentLab();
  showBackdrop(levelHud()->child("back"), fmt::format("gameplay_material/m_episod_{}", lab), Camera::kHeight);
  showBackdrop(levelHud()->child("top"), fmt::format("gameplay_material/m_episod_top_{}", lab), kStripHeight);
}

void scr_MC_Play::updateData() { storeBalances(); }

ObjectRef levelHud() { return sceneObject("main/gameplay_top"); }

// Both menus are recognised by the names of their instances, so renaming either prefab means
// changing this too.
bool pauseMenuIsUp() { return find("pause(Clone)") || find("p_quit_confirm(Clone)"); }

void pauseLevel(bool withClick) {
  // Both flags are needed: couldFire() checks each of them, and whatever resumes play has to
  // restore both.
  scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
  scr_CannonMove::allowTouch = 0;
  prefs::TotalKilledZombie.set(scr_CannonMove::TOTALKILLEDZOMBIE);
  const ObjectRef menu = openPopup("prefab/pause");
  if (menu && withClick) playOwnSound(menu);
}

}  // namespace game
