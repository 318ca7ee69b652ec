#pragma once

#include "game/contraptions/kill.h"
#include "game/contraptions/magnet_marker.h"

namespace game {

namespace tags {
inline constexpr std::string_view kMover = "MovingObj";  // a mover's root, and a spike that rides on it
}  // namespace tags

// The ghost zombie meets only the weapons' layer. This puts `killer` and what is under it there, but for the
// parts that have a layer of their own.
void putOnWeaponLayer(ObjectRef killer);

// A weapon that must kill one zombie for the level to be won. It sits on the object that does the killing. A
// weapon puts its kill together from the steps here, in kill.h and in wounds.h.
class TargetWeapon : public Behaviour {
 public:
  TargetWeapon();
  // Counts it as a target. An override calls this first.
  void onStart() override;

  // It has yet to kill.
  bool armed() const { return zombiCount == 0; }
  // Gives an armed weapon the magnet power's field.
  virtual void setMegnetCollider();
  // The magnet power takes only the first weapon of such a kind in a level.
  virtual bool magnetTakesFirstOnly() const { return false; }
  // The sticky power holds such a weapon where it hangs, if it can move.
  virtual bool stickyHolds() const { return false; }
  // Rereads the gore level.
  void setBloodOpecity();

 protected:
  // How a weapon that can fall out of the level differs from the others that can.
  struct LostRule {
    float panelDelay = 0;    // before a level-failed panel that no hint precedes
    float removalDelay = 0;  // before a weapon that costs nothing is removed
    float hintDepth = -6;
  };

  virtual MagnetMarker magnetMarker() const { return {}; }
  // What replaces the clip of its sound source when there is less gore; nothing keeps the clip.
  virtual std::string_view mildKillClip() const { return {}; }

  // The less-gore setting, as last read.
  bool mild() const { return bloodOpecity != 0; }
  ObjectRef root() const { return owner().root(); }

  // The moment of the first kill: it is spent, and the level has one target less.
  void disarm();
  // Takes it out of reach of tap to remove and of the hints' blinking.
  void removeTapTarget();
  // Call this from onLeftView. A second later an armed weapon fails the level, and any other is removed.
  void leaveLevel(const LostRule& rule);

 private:
  Routine OnBecameInvisibleCall(LostRule rule);
  Routine failLevel(LostRule rule);
  void showInFailureHint(float depth);
  bool rootIsNeededForLoss() const;

  int zombiCount = 0;  // 1 from the first kill on
  int bloodOpecity = 0;
  std::string fullKillClip_;
  bool leftLevel_ = false;
  bool failedLevel_ = false;
};

}  // namespace game
