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
  // The menu's counters move right to leave room for the back button.
  static constexpr Vec3 kCountersOnTheGrid{0.73f, 0.62f, 0};

  void onCreate() override;
  void onEnable() override;
  void onUpdate() override;

  void fill_data();

  // The friends who have reached a level of this lab, shown on its slot.
  void Destory_Fb_Level();
  void FB_Update_Record_Level();

 private:
  void restoreMenuMusic();
  // The steps of fill_data().
  void stretchBackground();
  void settleGrid();
  void showLabTitle();
  void drawLocked(int slot);
  void drawReached(int slot, int level, int stars, bool markerHere);
  void placeSlots();
  void choosePage();
  void activeAnimation(int slot);
  Routine startAnimation(ObjectRef image);
  void Dispaly_FB_Value(int child_val1);

  ObjectRef active_level;
  std::vector<int> FB_Friend_Level_List;  // the levels of this lab that friends have reached, in order
  std::size_t FB_CountList = 0;           // the next of them to mark
};

}  // namespace game
