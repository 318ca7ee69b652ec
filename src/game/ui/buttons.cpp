/*
 * Finds the object under a touch and gives the squash and the sounds that answer it.
 */
#include "game/ui/buttons.h"

namespace game {

ObjectRef touchedObject(TouchPhase phase, float rayLength) {
  const auto touch = input().touch(phase);
  return touch ? pick(touch->point, rayLength) : ObjectRef();
}

void punchButton(ObjectRef button) { punchScale(button, {0.8f, -0.8f, 0}, linear(1)); }

void playOwnSound(ObjectRef object) {
  // An object without an audio source stays silent.
  if (const auto source = object->audio()) source->play();
}

void playSound(std::string_view clip) { mainCamera()->audio()->playOnce(clip); }

}  // namespace game
