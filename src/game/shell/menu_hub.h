#pragma once

#include "game/common.h"

namespace game {

// The menu hub: it presents popups, dispatches the menus' buttons and queues completed goals.
class s_touch_handler : public Behaviour {
 public:
  // The slide times that the next open and the next close will use up. See ui/presenter.h.
  static inline float openPopupTime = 0.7f;
  static inline float closePopupTime = 0.7f;
  // False while a social screen is open, which then sees to the back key itself.
  static inline bool allow_backPress = true;
};

}  // namespace game
