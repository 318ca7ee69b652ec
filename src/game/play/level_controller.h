#pragma once

#include "game/common.h"

namespace game {

// The sounds that contraptions share. The mild screams are for the less-gore setting.
enum class CommonSound {
  ZombieCollide,
  WoodCollide,
  StickCollide,
  MetalCollide,
  WheelRolling,
  SpikeScream,
  CutScream,
  GirlScream,
  MildSpikeScream,
  MildCutScream,
  MildGirlScream,
};

// The resource path of the clip.
std::string_view clipOf(CommonSound sound);

// The level controller. Its statics are the state of the running level.
class scr_MC_Play : public Behaviour {
 public:
  enum GameMode { kInMenus = 0, kInLevel = 1 };
  enum PauseState { kUnderLesson = -1, kRunning = 0, kPaused = 1, kPausedOverLesson = 2 };
  enum Completion { kNotWon = 0, kBonusPhase = 1, kPanelRequested = 2, kPanelShown = 3 };
  static constexpr int kZombiesPerLevel = 12;

  static inline GameMode game_mode = kInMenus;
  static inline PauseState Pause_active = kRunning;
  static inline Completion level_complete_called = kNotWon;
  static inline int TOTALTARGETS = 0;
  static inline int TOTALOBSTACLES = 0;
  static inline int ALLOWED_ZOMBIE = kZombiesPerLevel;  // and one more for each rescue zombie
  static inline int newScore = 0;
  static inline int maxScore = 0;              // the score that counts as 100 per cent
  static inline std::vector<int> zombieTypes;  // of this level's first kills, for one goal

  // The HUD's texts. Change them through scoring.h.
  static inline Ref<Text> txtMScore;
  static inline Ref<Text> txtMTarget;
  static inline Ref<AudioSource> audioSource;

  scr_MC_Play();
  void onUpdate() override;
  void onDestroy() override;

  // Silent once the level is decided.
  static void playCommonSounds(CommonSound sound, float volume);

  // How the running level stands, and zombiTarget: the targets that have yet to kill while it is played.
  // Only the calls below change them; each keeps the HUD's targets text in step.
  enum class Outcome { kPlaying, kWon, kLost };
  static Outcome outcome();
  static bool levelWon() { return outcome() == Outcome::kWon; }
  static bool levelLost() { return outcome() == Outcome::kLost; }
  // Playing, with a target still to kill: what firing, pausing and the offers ask.
  static bool targetsRemain() { return targetsLeft() > 0; }
  // 0 once the level is decided.
  static int targetsLeft();
  // Undecided with no target: before a build, and once a level is left.
  static void clearOutcome();
  // A target that starts; one that turns out to be scenery takes itself off again.
  static void countTarget();
  static void uncountTarget();
  // A first kill: one target fewer while the level is played, and won at the last.
  static void lowerTarget();
  static void markWon();
  static void markLost();

  // Runs the level's end on the controller, which outlives the contraption that made the last kill. Only
  // the first start of a level acts; leaving the level stops it.
  static void completeLevel();
  static void stopLevelCompletion();
  // Pays for the zombies left and opens the level-complete panel, once for each win.
  static void callLCPopUps();
  // Ends the bonus show at once, with all it has fired, and opens the panel.
  static void skipBonusPhase();

 private:
  static Routine levelComplete();
  void init_gameplay();
  void setBackGrounds();
  void updateData();
};

inline bool inLevel() { return scr_MC_Play::game_mode == scr_MC_Play::kInLevel; }

// Once the last target has killed.
void completeLevelIfWon();

// "main/gameplay_top": the backdrops, counters and buttons around a level.
ObjectRef levelHud();

// Stops play and slides the pause menu in. Each caller has its own rule for when that is allowed.
void pauseLevel(bool withClick = true);
// The pause menu, or the question that it asks before leaving.
bool pauseMenuIsUp();

// The fewest zombies that the current level is made for. Raises an Error if it has no par.
int currentPar();
// What each zombie left at a win is worth.
int bonusPerZombie();

}  // namespace game
