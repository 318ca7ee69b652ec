#include "game/ui/blink.h"

namespace game {

Routine blinkRed(Ref<Sprite> sprite, float stepTime, int cycles) {
  static constexpr float kPaleness[] = {1, 0.8f, 0.6f, 0.4f, 0.2f, 0, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
  for (int cycle = 0; cycle < cycles; ++cycle) {
    for (const float paleness : kPaleness) {
      // An invisible helper, such as a blade's catch area, stays invisible.
      if (sprite) sprite->color = {1, paleness, paleness, sprite->color.a};
      co_await seconds(stepTime);
    }
    if (!sprite) co_return;
  }
}

}  // namespace game
