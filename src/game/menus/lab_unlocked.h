#pragma once

#include "game/ui/popup.h"

namespace game {

// "prefab/episodUnlocked": the next lab is open. It records the unlock when it appears; its continue hands
// the lab to the map, which plays the pipe filling into it.
class s_episodUnlocked : public Popup {
 public:
  s_episodUnlocked();
  void onStart() override;

 private:
  void recordUnlock(int lab);
  Routine startEpisodAnim();
};

}  // namespace game
