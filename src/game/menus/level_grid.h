#pragma once

#include "game/common.h"

namespace game {

// The twenty levels of the lab on show: locks, numbers, stars, the marker on the level reached, the lab's
// total, and the page the grid opens on.
class s_level_lock : public Behaviour {
 public:
  static inline bool level_flag = false;  // asks the grid to fill itself again
  static inline int level_end = 0;        // the last level of the lab on show

  // Slot places at 3:2, spread sideways with the screen.
  static constexpr int kColumns = 5;
  static constexpr float kColumnGap = 2.5f;
  static constexpr float kRowGap = 2.45f;

  void onCreate() override;
  void onEnable() override;
  void onUpdate() override;

  void fill_data();

 private:
  void restoreMenuMusic();
  void placeSlots();
  void choosePage();
  void activeAnimation(int slot);
  Routine startAnimation(ObjectRef image);

  ObjectRef active_level;
};

}  // namespace game
