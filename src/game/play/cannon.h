#pragma once

#include "game/common.h"
#include "game/play/power_state.h"

namespace game {

// The cannon: aiming, firing and the supply of zombies. Its statics outlive the level. The powers are
// behaviours beside it on the same object, which it tells by message when they are wanted.
class scr_CannonMove : public Behaviour {
 public:
  static constexpr int kPackNotInUse = -1;

  static inline int allowTouch = 0;          // a release may fire
  static inline int allowCannonMove = 1;     // it may turn toward the finger
  static inline int TotalZombies = 0;        // left of the level's own
  static inline int ZPUSED = kPackNotInUse;  // pack zombies left, once the pack is switched on
  static inline int TOTALKILLEDZOMBIE = 0;   // in the player's lifetime
  static inline float levelStartTime = 0;
  static inline int powerCut = 0;  // the ghost zombie or tap to remove was armed in this level

  // See power_state.h.
  static inline int trj_power = 0;
  static inline int magnet_power = 0;
  static inline int ghost_power = 0;
  static inline int ttr_power = 0;  // tap to remove
  static inline int skip_power = 0;
  static inline int sticky_power = 0;

  // A zombie still to fire, of the level's own or of the pack.
  static bool hasZombiesLeft() { return TotalZombies > 0 || ZPUSED > 0; }
  // Switched on, even once its last zombie is fired.
  static bool packInUse() { return ZPUSED >= 0; }

  // From here to the private part is what the powers and the bonus firing share with the cannon.
  ObjectRef goZombi;  // the loaded body; inactive until it is fired
  ObjectRef goAim;    // the aim marker
  ObjectRef txtMZombiCount;
  ObjectRef txtZPZombieCount;
  Ref<Sprite> sprHead;  // peers out of the barrel while a zombie is loaded
  int zombieType = 1;   // of the loaded or next zombie
  int levelNo = 0;
  float angle = -50;  // toward the finger; the barrel points higher
  Vec2 touchPosition{0};
  Vec2 cannon3TouchPosition{0};  // the wheeled cannon's last accepted aim
  Vec3 CanonPosition2{0};        // its local position at rest
  bool allowForCalTouch = true;  // the wheeled cannon wants an accepted aim before each shot
  bool powGZ = false;            // the ghost zombie is armed
  bool powTTR = false;           // tap to remove is armed
  bool levelFrozen = false;      // see level_freeze.h
  int cannonClipSetting = 0;     // the firing clip; the bonus wind-up is two further on
  std::string a_CannonFire;
  std::string a_RotatingCannon;

  scr_CannonMove();
  void load(const Fields& fields) override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

  bool isWheeled() const { return tag() == "Cannon3"; }
  // The barrel's flash and the wheeled cannon's stand giving way, without the sound.
  void playFiringClips();
  // Frees a body that is already placed, and starts the time that it has to live.
  void release(ObjectRef zombie, Vec2 velocity, float spin);

  void nextZombieType();
  void showZombieHead();  // the picture for zombieType
  // Counts the last shot off, loads the next zombie, and arms the cannon or finds that the zombies have run
  // out.
  Routine allowForTouch();
  void cancelOutOfZombies() { stop("checkForZeroVelo"); }
  // Disarms a ghost zombie that will not be fired, if one is armed: its beam, its shot and its sound go.
  void dropGhostLine();

  // The zombie-pack button: cannon_zombie_pack.cpp. The tap comes from the release on the button.
  Routine zombiePackButtonClickStuff(ObjectRef button);

  // Rewards: cannon_rewards.cpp. A rescue that was watched or paid for starts with WatchVideoUpdate; its
  // animation hands over the zombies and, from the second rescue of a level, a power.
  void WatchVideoUpdate();
  void AnimationUpdateWatch(int ZombieCount, int powerId, std::string PowerClip);
  void WatchVideoAdGetGhost();
  bool isRescueVideo = false;  // a rescue reward is under way

 private:
  void setUpHud();
  void setUpHead();
  void startCarriedPowers();

  // Aiming and firing: cannon_aim.cpp.
  void moveCannon();
  void showMarker(bool pressed);
  void callActionUpCode();
  Routine calZombiPower();
  void launch(ObjectRef zombie);

  // The supply: cannon_supply.cpp.
  void loadZombie();
  void countOffShot();
  Routine checkForZeroVelo();
  void giveFreeRefill();
  Routine callGs(ObjectRef popup);
  void offerRescue();

  // The zombie pack: cannon_zombie_pack.cpp.
  void setUpZombiePack();
  void switchPackOn(ObjectRef button, int stock);
  Routine openZombieShop();

  // The bonus phase: cannon_bonus.cpp.
  Routine bonusZombieAnimation1();
  Routine bonusZombieAnimation2();
  Routine scoreAnimation();
  ObjectRef gatherForBonus();
  void setBonusDepth(float cannonDepth, float carriageDepth);
  void windUpCounter();
  void calmCounterAfterBonus();

  // Rewards: cannon_rewards.cpp.
  Routine UpdateZombie_AfterRescueWatchVideo();
  Routine UpdatePower_AfterWatchVideo();

  // Hints: cannon_hints.cpp.
  bool isFirstLesson() const { return levelNo <= 2; }
  void restartIdleHint();
  void stopIdleHint() { stop("blinkRemainingObjects"); }
  Routine blinkRemainingObjects();
  Routine TutorialStuff();

  float zombieAngle_ = 0;     // how the next zombie leaves
  bool powBtnTouch_ = false;  // this touch began on a button
  int rescueVideoCount_ = 0;  // rescue offers in this level: 1 for the first, 2 for any later one
};

// What a shot gives the zombie's root. Its parts start at rest, so the whole flies at about a third of that.
Vec2 launchVelocity(Vec2 cannon, Vec2 marker);

// Makes a counter of the HUD swell and shrink until it is calmed.
void pulseCounter(ObjectRef counter, float scale, float time);
void calmCounter(ObjectRef counter);

}  // namespace game
