#pragma once

#include "game/common.h"

namespace game {

namespace tags {
inline constexpr std::string_view kZombie = "Zombie";            // the root and parts of a live zombie
inline constexpr std::string_view kZombiePiece = "ZombiePices";  // the same, once it is cut up
}  // namespace tags

// docs/physics.md says which of them meet.
namespace layers {
inline constexpr int kZombie = 8;
inline constexpr int kGhost = 9;    // meets only kWeapon (resources/templates/pool/ZombieGhost.xml)
inline constexpr int kWeapon = 10;  // an armed weapon's killing parts
inline constexpr int kSpentWeapon = 12;
inline constexpr int kLoosePiece = 14;
}  // namespace layers

inline constexpr int kBullZombie = 2;
inline constexpr int kGirlZombie = 4;

// On the root of a zombie's body, whose children are its six parts. It removes the body when its time is up
// or it has left the screen. A weapon that kills the zombie destroys this behaviour, and the body is then the
// weapon's.
class scr_Zombi : public Behaviour {
 public:
  Vec2 SleepVelocity{0};  // what it had when the level was frozen

  scr_Zombi();
  void load(const Fields& fields) override;
  void onStart() override;
  void onEnteredView() override { zombieActive_ = true; }
  void onLeftView() override;

  // The body goes in a puff after 5 seconds, or 2 if quick.
  Routine destroyBall(bool quickDestroy);

  // Moves the unseen root alone: the parts, and the root's weight among them, stay where they are.
  void seatRoot(Vec3 position, float angle);
  // Seats the root on the chest, where it is for all but a freshly fired bull. Call it before placing or
  // turning a zombie in flight, so that every type comes out the same.
  void straighten();

 private:
  Routine removeIfStillAway();

  std::string a_ZombieGone_;
  bool zombieActive_ = false;  // on screen, or going in a puff
};

// A body of that type named "Zombie" plus the type, held still out of sight until it is placed and made
// dynamic.
ObjectRef makeZombie(int type);

// Parts are light so that a whole zombie flies well. Call this on one that is cut off, before throwing it.
void weighAsLoosePiece(ObjectRef part);

}  // namespace game
