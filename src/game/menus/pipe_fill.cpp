/*
 * Switches on a pipe's numbered segments at a fixed interval, in an order set by the pipe's turn
 * about y, then removes the component.
 */
#include "game/menus/pipe_fill.h"

#include "game/ui/buttons.h"

namespace game {
namespace {

constexpr float kMirroredLift = 0.2f;

}  // namespace

void PipeAnimation::onStart() { start(fill(owner().localRotation().y != 0)); }

Routine PipeAnimation::fill(bool mirrored) {
  co_await seconds(kDelay);
  playSound("pipe-fill");
  for (int step = 0; step < kSegments; ++step) {
    // Steps 0 to 9 give 1 to 10, or 10 down to 1 when mirrored.
    const int number = mirrored ? kSegments - step : step + 1;
    if (const ObjectRef segment = owner().findChild(std::to_string(number))) {
      segment->setActive(true);
      if (mirrored) segment->setLocalZ(segment->localPosition().z + kMirroredLift);
    }
    co_await seconds(kInterval);
  }
  destroy(Ref<Component>(this));
}

REGISTER_COMPONENT(PipeAnimation);

}  // namespace game
