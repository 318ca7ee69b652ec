#pragma once

#include <string>
#include <vector>

#include "game/common.h"
#include "game/energy_goals/goals.h"
#include "game/ui/list_scroller.h"

namespace game {

// The goals screen: the active goals with their progress, and under them those already completed.
class s_goal : public Behaviour {
 public:
  static inline bool goal_active = false;  // the goals screen is open
  static inline std::vector<goals> mlist_Completed;

  float yval = 2.2f;  // the height of the next line of rows

  s_goal();
  ~s_goal() override;
  void onStart() override;
  void load(const Fields& fields) override;

 private:
  Routine openGoals();
  Routine closeGoal();
  void fillRows();
  ObjectRef makeRow(const goals& goal, ObjectRef parent, std::string name, float iconHeight);
  void placeRows(ObjectRef container, bool stepAfterOddRow);
  void setStrips(Color color);
  void fadeCube(float alpha, float time);
  // "scroll_obj", which holds the rows, inside the frame's clipping.
  ObjectRef list() const { return owner().findDescendant("scroll_obj"); }
};

// The goals list: it scrolls under the finger, and a tap on an active goal leads to where it can be done.
class Scroller : public ListScroller {
 public:
  static inline std::string ScreenCalled;  // "powerScreen" while it has handed the player to the power screen

  // The keys of the active rows, by row number - 1. A route keeps its key although the slots may be refilled.
  std::vector<std::string> rowKeys;

  Scroller();
  ~Scroller() override;
  void onStart() override;
  void onUpdate() override;

 protected:
  bool scrollsNow() const override { return true; }
  void onTap(const Touch& touch) override;

 private:
  void setPos(int yVal);
  Routine closeGoalButton(ObjectRef button);
  Routine onGo_click(ObjectRef box);
  void accept();
  ObjectRef screen() const;

  Routine leaveForMenus();
  Routine callEpisodScreen();
  Routine callLevelScreen();
  Routine callpowerScreen();
  Routine leaveLevelForMenus();

  bool allowClick = true;
  bool handedOver_ = false;  // a route opened a popup of its own over the menus
};

}  // namespace game
