#pragma once

#include "game/common.h"

namespace game {

struct Kill;

// The skip power's saw, on the child "saw" of its template. It rises into view and shreds every zombie that
// the cannon fires at it, one target a zombie, until the level is won.
class scr_LevelSkipSaw : public Behaviour {
 public:
  void onStart() override;
  void onContact(const Contact& contact) override;

  // Gives the cannon back its place, and takes the saw away.
  Routine destroyObject();

 private:
  Routine shred(Kill kill);

  int bloodOpecity = 0;  // the gore level when it came
  int ZombieCount = 0;   // 1 once it has shredded a zombie
};

}  // namespace game
